// The scripts the engine runs in the host's own world of a page, which
// shares the page's DOM and nothing of its scripts: a page script can
// neither reach the registry nor change a DOM method the host calls. The
// registry lives on that world's window: it numbers the page's
// elements and texts in document order (parents first), as the built-in
// engine numbers its nodes, never reusing a number; it holds the elements
// and other objects that proxies hold, performs the members proxies ask
// for and answers every value by value, objects by their numbers.
#pragma once

namespace qx::host::engine::chromium::scripts {

// Evaluates to the registry object itself, made at most once per world: a second run finds
// window[key] and returns it. idOf numbers a node by its place in refs, so the first is 0, and
// refs holds it weakly; only held keeps an element alive. In invoke, kind is 1 for a call, 2 for a
// read, 3 for either and 4 for a write, so kind 3 with an argument on a collection that is no
// function ends in its item(). The texts qx:gone, qx:member and qx:count are what
// RemoteObject::Answer looks for to choose its HRESULT, so both sides must change together.
inline constexpr const char *kRegistry = R"JS((() => {
  const key = Symbol.for('qxhost.registry');
  const elementKey = 'qxhostElement';
  const objectKey = 'qxhostObject';
  const bindingName = 'qxhostElementsChanged';
  if (!window[key]) {
    const registry = {
      ids: new WeakMap(), refs: [], held: new Map(), objects: new Map(), nextObject: 1,
      idOf(e) {
        let id = this.ids.get(e);
        if (id === undefined) { id = this.refs.length; this.ids.set(e, id); this.refs.push(new WeakRef(e)); }
        return id;
      },
      // An element taken out of the page is gone for the host.
      element(id) {
        const e = this.held.get(id) || (this.refs[id] && this.refs[id].deref());
        return e && e.isConnected ? e : undefined;
      },
      hold(e) { const id = this.idOf(e); this.held.set(id, e); return id; },
      letGo(elements, objects) {
        for (const id of elements) this.held.delete(id);
        for (const n of objects) this.objects.delete(n);
      },
      // A value as the host takes it, by value, in the shape of the
      // protocol's remote objects: plain values as they are, an element by
      // its number, another object by a number of its own that holds it
      // until the host lets it go.
      answer(v) {
        switch (typeof v) {
          case 'undefined': return {type: 'undefined'};
          case 'boolean': case 'string': return {type: typeof v, value: v};
          case 'number':
            if (Number.isFinite(v) && !Object.is(v, -0)) return {type: 'number', value: v};
            return {type: 'number', unserializableValue: Object.is(v, -0) ? '-0' : String(v)};
          case 'bigint': return {type: 'bigint', unserializableValue: v + 'n'};
          case 'symbol': return {type: 'symbol', description: v.toString()};
        }
        if (v === null) return {type: 'object', subtype: 'null'};
        if (v instanceof Element) return {type: 'object', element: this.hold(v)};
        const n = this.nextObject++;
        this.objects.set(n, v);
        const proto = Object.getPrototypeOf(v), made = proto && proto.constructor;
        return {type: typeof v, object: n, kind: typeof made === 'function' ? made.name : ''};
      },
      // Every element with its parent and the members named: a plain value,
      // null for a member it lacks, [] for one whose value is not plain.
      scan(names) {
        const out = [];
        if (!document.documentElement) return out;
        const walker = document.createTreeWalker(document.documentElement, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
        for (let n = walker.currentNode; n; n = walker.nextNode()) {
          if (n.nodeType !== Node.ELEMENT_NODE) { this.idOf(n); continue; }
          const p = n.parentElement;
          out.push([this.hold(n), p ? this.idOf(p) : -1, names.map(name => this.plainMember(n, name))]);
        }
        return out;
      },
      // A select's options collection with each option's number and the
      // members named, so that its options need no call of their own.
      optionsOf(id, names) {
        const e = this.element(id);
        if (!(e instanceof HTMLSelectElement)) return null;
        const items = Array.from(e.options, o => [this.hold(o), names.map(name => this.plainMember(o, name))]);
        return {options: this.answer(e.options), items, selectedIndex: e.selectedIndex};
      },
      membersOf(id, names) { const e = this.element(id); return e ? names.map(name => this.plainMember(e, name)) : null; },
      // An element's text other than an option's may be the whole of its content: it is not read.
      plainMember(e, name) {
        if (!(name in e)) return null;
        if (name === 'text' && !(e instanceof HTMLOptionElement)) return [];
        const v = e[name];
        return typeof v === 'string' || typeof v === 'boolean' || (typeof v === 'number' && Number.isFinite(v) && !Object.is(v, -0)) ? v : [];
      },
      // An element given as an argument comes as {qxhostElement: its number},
      // another object as {qxhostObject: its number}: no other argument is an
      // object by value.
      unwrap(a) {
        if (a === null || typeof a !== 'object' || Object.keys(a).length !== 1) return a;
        if (elementKey in a) return this.element(a[elementKey]);
        return objectKey in a ? this.objects.get(a[objectKey]) : a;
      },
      invoke(target, name, kind, given) {
        if (target === undefined || target === null) throw new Error('qx:gone');
        const args = given.map(a => this.unwrap(a));
        if (kind === 4) { target[name] = args[0]; return undefined; }
        const v = target[name];
        if (typeof v === 'function') {
          if (kind & 1) return v.apply(target, args);
          throw new Error('qx:member');
        }
        if (kind === 1) throw new Error('qx:member');
        if (args.length) {
          if (v && typeof v.item === 'function') return v.item(...args);
          throw new Error('qx:count');
        }
        return v;
      },
      // The browser answers the option under the point inside a list box.
      at(x, y) { const e = document.elementFromPoint(x, y); return e ? this.idOf(e) : -1; },
      rect(id) {
        const e = this.element(id);
        if (!e) return null;
        const r = e.getBoundingClientRect();
        return [r.left, r.top, r.right, r.bottom];
      },
      scrollBar(id) {
        const e = this.element(id);
        if (!(e instanceof HTMLSelectElement) || e.scrollHeight <= e.clientHeight) return null;
        const r = e.getBoundingClientRect();
        const left = r.left + e.clientLeft + e.clientWidth, top = r.top + e.clientTop;
        return [left, top, r.right - e.clientLeft, top + e.clientHeight];
      },
      popupOf(id) {
        const e = this.element(id);
        if (!(e instanceof HTMLSelectElement) || e.multiple || e.size > 1 || e.disabled) return null;
        return {items: Array.from(e.options, o => [o.text, o.disabled]), selected: e.selectedIndex};
      },
      pick(id, index, events) {
        const e = this.element(id);
        if (!e) return;
        e.selectedIndex = index;
        if (events) for (const type of ['input', 'change']) e.dispatchEvent(new Event(type, {bubbles: true}));
      },
      // Scrolls the page until the element (an option: its select) shows
      // wholly in the view, or its top at the view's top; true when it moved.
      bringIntoView(id, width, height) {
        let e = this.element(id);
        if (e instanceof HTMLOptionElement) e = e.closest('select') || e;
        if (!e || !e.getBoundingClientRect) return false;
        const r = e.getBoundingClientRect();
        if (r.top >= 0 && r.bottom <= height && r.left >= 0 && r.right <= width) return false;
        const x = window.scrollX, y = window.scrollY;
        e.scrollIntoView({block: r.height > height ? 'start' : 'nearest', inline: 'nearest'});
        return window.scrollX !== x || window.scrollY !== y;
      },
      focused() { const e = document.activeElement; return e && e !== document.body ? this.idOf(e) : -1; },
      // A click on an element that asks for a dialog (data-dialog, from it or
      // its nearest ancestor that asks for a dialog or an unload), for the
      // host to show.
      asked: null,
      takeAsked() { const a = this.asked; this.asked = null; return a; }
    };
    document.addEventListener('click', event => {
      for (let n = event.target; n && n.nodeType === Node.ELEMENT_NODE; n = n.parentElement) {
        const kind = n.getAttribute('data-dialog');
        if (kind !== null) {
          registry.asked = {kind, message: n.getAttribute('data-message') || '', value: n.getAttribute('data-value') || ''};
          return;
        }
        if (n.hasAttribute('data-unloads') || (n.localName === 'a' && n.hasAttribute('href'))) return;
      }
    }, true);
    // Elements added, removed or changing what they are tell the host, through its binding.
    if (typeof window[bindingName] === 'function') {
      const isElement = n => n.nodeType === Node.ELEMENT_NODE;
      new MutationObserver(records => {
        if (records.some(r => r.type === 'attributes' || [...r.addedNodes, ...r.removedNodes].some(isElement)))
          window[bindingName]('');
      }).observe(document, {childList: true, subtree: true, attributes: true, attributeFilter: ['type', 'size', 'multiple']});
    }
    Object.defineProperty(window, key, {value: registry});
  }
  return window[key];
})())JS";

// The binding through which the registry tells that elements changed.
inline constexpr const char *kElementsChangedBinding = "qxhostElementsChanged";

// The keys of an element argument and of another object's, as the registry's unwrap reads them.
inline constexpr const char *kElementArgumentKey = "qxhostElement";
// Both keys repeat literals inside kRegistry, which as a raw string cannot use these constants.
// The argument {qxhostObject: 7} becomes objects.get(7), and undefined once 7 was let go.
inline constexpr const char *kObjectArgumentKey = "qxhostObject";

// With `this` the registry.
inline constexpr const char *kCallElement =
    "function(id, name, kind, ...args) { return this.answer(this.invoke(this.element(id), name, kind, "
    "args)); }";
// Reading length of object 5 sends 5, 'length', 2. A number already let go gives undefined, which
// invoke answers with qx:gone. An object that comes back gets a new number each time, even the
// same one twice, and each number must be let go.
inline constexpr const char *kCallObject =
    "function(n, name, kind, ...args) { return this.answer(this.invoke(this.objects.get(n), name, kind, "
    "args)); }";
// "gone" for an element no longer in the page.
inline constexpr const char *kElementHas =
    "function(id, name) { const e = this.element(id); return e ? name in e : 'gone'; }";
// "shared" for a member of the object's prototype, which every object of its kind has.
inline constexpr const char *kObjectHas =
    "function(n, name) { const o = Object(this.objects.get(n)), p = Object.getPrototypeOf(o);"
    " return name in o ? (p !== null && name in p ? 'shared' : true) : false; }";
// Takes two arrays of numbers; one that is not held is passed over. An element's number stays
// valid while the element is in the page, and holding it again gives the same one, but an object's
// number is finished, as nextObject only counts up.
inline constexpr const char *kLetGo = "function(elements, objects) { this.letGo(elements, objects); }";
// The document is not an Element, so it is answered with an object number and its constructor's
// name. Each call would take another number, which is why RemoteObject::Object asks once and keeps
// the result.
inline constexpr const char *kDocument = "function() { return this.answer(document); }";
// Gives one row per element: its number, its parent's number (-1 for the root) and its values in
// the order of names, the order KeepMembers relies on. Texts take numbers but give no row. Each
// element scanned is held until it is let go.
inline constexpr const char *kScan = "function(names) { return this.scan(names); }";
// Gives null for an element no longer in the page. For names id and text, a link with id x gives
// ['x', []], as its text exists but is not read, while a div with that id gives ['x', null].
inline constexpr const char *kMembersOf = "function(id, names) { return this.membersOf(id, names); }";
// Gives null for anything but a select in the page, and ReadOptions then asks for the member the
// ordinary way. Each option is held and the collection takes a new object number, so the caller
// has to let go of both.
inline constexpr const char *kOptionsOf = "function(id, names) { return this.optionsOf(id, names); }";
// The point is relative to the view, and one outside it gives -1. The element found is numbered
// but not held.
inline constexpr const char *kElementAt = "function(x, y) { return this.at(x, y); }";
// Gives the left, top, right and bottom edges, not a width and height, relative to the view, so
// scrolling makes them stale. An element that left the page gives null.
inline constexpr const char *kRect = "function(id) { return this.rect(id); }";
// The bar is the strip between the client area and the right border, which is taken to be as wide
// as the left one. With left 10, right 100, a border of 1 and a client width of 80 it runs from 91
// to 99. Gives null when the list does not overflow.
inline constexpr const char *kScrollBar = "function(id) { return this.scrollBar(id); }";
// The browser limits top to the range the element can scroll, so a value too large stops at the
// end. An element that left the page is passed over without an error.
inline constexpr const char *kScrollTo =
    "function(id, top) { const e = this.element(id); if (e) e.scrollTop = top; }";
// Taking the focus may run the page's focus and blur handlers, so what was read before may no
// longer hold. An element that cannot take the focus leaves it where it was.
inline constexpr const char *kFocus = "function(id) { const e = this.element(id); if (e) e.focus(); }";
// The browser names the body as active when nothing else has the focus, so the body counts as none
// and gives -1.
inline constexpr const char *kFocused = "function() { return this.focused(); }";
// Only an enabled select that drops down has a popup; a list box (multiple, or size above 1) gives
// null. Items keep the order of the options, so an item's position is the index kPick takes, and
// selected is -1 when none is.
inline constexpr const char *kPopupOf = "function(id) { return this.popupOf(id); }";
// Setting selectedIndex from a script fires no event, so with events true input and then change
// are dispatched, and the page's handlers run before this returns. An index that matches no option
// leaves none selected.
inline constexpr const char *kPick = "function(id, index, events) { this.pick(id, index, events); }";
// The properties are worked out in order, so rect is taken after the scroll. In a view 600 high,
// an element 800 high is aligned at its top and one 100 high moves only as far as needed. Only the
// window's own scrolling counts as moved; scrolling inside a container shows in rect alone. For an
// option its select is scrolled, yet rect is the option's.
inline constexpr const char *kBringIntoView =
    "function(id, width, height) { return {moved: this.bringIntoView(id, width, height), rect: "
    "this.rect(id)}; }";
// Taking the request clears it, so one click is answered once, and null means none is waiting. A
// later click that asks for a dialog replaces a request not yet taken.
inline constexpr const char *kTakeAskedDialog = "function() { return this.takeAsked(); }";

}  // namespace qx::host::engine::chromium::scripts
