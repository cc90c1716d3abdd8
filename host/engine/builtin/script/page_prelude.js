// The DOM of a built-in page, over the natives N (page_natives.cpp), which
// only this closure sees. It answers the function the engine calls to tell
// events and timers.
(function (N, global) {
  'use strict';
  var wrappers = {};
  var listeners = {};  // by node id ('w' for the window, 'd' for the document): type -> [{fn, capture}]
  var handlers = {};   // on... properties, by node id and type
  var compiled = {};   // on... attributes compiled, by node id and type: {source, fn}
  var timers = {};

  function unsupported(what) {
    return function () { throw new Error(what + ' is not supported by the built-in engine.'); };
  }
  function idOf(node, what) {
    if (!node || typeof node.__node !== 'number') throw new TypeError(what + ' is not a node of this page.');
    return node.__node;
  }
  function wrap(id) {
    if (id < 0) return null;
    var node = wrappers[id];
    if (!node) {
      node = Object.create(N.tag(id) === '#text' ? Text.prototype : Element.prototype);
      Object.defineProperty(node, '__node', {value: id});
      wrappers[id] = node;
    }
    return node;
  }
  function list(ids) {
    var nodes = [];
    for (var i = 0; i < ids.length; i++) nodes.push(wrap(ids[i]));
    nodes.item = function (i) { return this[i] || null; };
    return nodes;
  }
  function key(target) {
    if (target === global) return 'w';
    if (target === document) return 'd';
    return String(idOf(target, 'The event target'));
  }
  function accessors(proto, table) {
    for (var name in table)
      Object.defineProperty(proto, name, {get: table[name][0], set: table[name][1], configurable: true});
  }

  // Events: capture from the window down, the target, bubbling back up.
  function Event(type, init) {
    this.type = String(type);
    this.bubbles = !!(init && init.bubbles);
    this.cancelable = !!(init && init.cancelable);
    this.defaultPrevented = false;
    this.target = null;
    this.currentTarget = null;
    this.eventPhase = 0;
    this.timeStamp = Date.now();
    this.__stopped = false;
    this.__stoppedNow = false;
  }
  Event.prototype.preventDefault = function () { if (this.cancelable) this.defaultPrevented = true; };
  Event.prototype.stopPropagation = function () { this.__stopped = true; };
  Event.prototype.stopImmediatePropagation = function () { this.__stopped = this.__stoppedNow = true; };

  // The body's onload attribute is the window's load handler.
  function attributeHandler(target, type) {
    var owner = target === global && type === 'load' ? document.body : target;
    if (!owner || owner === global || owner === document) return null;
    var id = owner.__node, source = N.attr(id, 'on' + type);
    if (source === null) return null;
    var slot = compiled[id] || (compiled[id] = {});
    if (!slot[type] || slot[type].source !== source)
      slot[type] = {source: source, fn: new Function('event', source)};
    return slot[type].fn;
  }
  function call(fn, target, event) {
    try {
      var answer = fn.call(target, event);
      if (answer === false) event.preventDefault();
    } catch (error) {
      N.report(error);
    }
  }
  function invoke(target, event, capture) {
    var k = key(target);
    event.currentTarget = target;
    if (!capture) {
      var own = (handlers[k] && handlers[k][event.type]) || attributeHandler(target, event.type);
      if (own) call(own, target, event);
    }
    var all = listeners[k] && listeners[k][event.type];
    if (!all) return;
    all = all.slice();
    for (var i = 0; i < all.length && !event.__stoppedNow; i++)
      if (all[i].capture === capture || event.eventPhase === 2) call(all[i].fn, target, event);
  }
  function dispatch(target, event) {
    var path = [];
    if (target !== global) {
      for (var node = target; node; node = node.parentNode) path.push(node);
      if (path[path.length - 1] === document.documentElement) path.push(document);
      if (path[path.length - 1] === document) path.push(global);
    } else {
      path.push(global);
    }
    event.target = target;
    for (var i = path.length - 1; i > 0 && !event.__stopped; i--) {
      event.eventPhase = 1;
      invoke(path[i], event, true);
    }
    if (!event.__stopped) {
      event.eventPhase = 2;
      invoke(target, event, false);
    }
    for (var j = 1; j < path.length && event.bubbles && !event.__stopped; j++) {
      event.eventPhase = 3;
      invoke(path[j], event, false);
    }
    event.eventPhase = 0;
    event.currentTarget = null;
    return !event.defaultPrevented;
  }
  var EventTarget = {
    addEventListener: function (type, fn, capture) {
      if (typeof fn !== 'function') return;
      capture = !!(capture && (capture === true || capture.capture));
      var k = key(this), byType = listeners[k] || (listeners[k] = {});
      var all = byType[type] || (byType[type] = []);
      for (var i = 0; i < all.length; i++) if (all[i].fn === fn && all[i].capture === capture) return;
      all.push({fn: fn, capture: capture});
    },
    removeEventListener: function (type, fn, capture) {
      capture = !!(capture && (capture === true || capture.capture));
      var all = listeners[key(this)] && listeners[key(this)][type];
      for (var i = 0; all && i < all.length; i++)
        if (all[i].fn === fn && all[i].capture === capture) { all.splice(i, 1); return; }
    },
    dispatchEvent: function (event) { return dispatch(this, event); }
  };
  function mixEvents(proto) { for (var name in EventTarget) proto[name] = EventTarget[name]; }
  var kEventTypes = ['click', 'mousedown', 'mouseup', 'focus', 'blur', 'keydown', 'keypress', 'keyup',
                     'input', 'change', 'submit', 'load', 'DOMContentLoaded'];
  function mixHandlers(proto) {
    kEventTypes.forEach(function (type) {
      Object.defineProperty(proto, 'on' + type, {
        get: function () { var h = handlers[key(this)]; return (h && h[type]) || null; },
        set: function (fn) { var k = key(this); (handlers[k] || (handlers[k] = {}))[type] = typeof fn === 'function' ? fn : null; }
      });
    });
  }
  var kCancelable = {click: 1, mousedown: 1, mouseup: 1, keydown: 1, keypress: 1, keyup: 1, submit: 1};
  var kStaysPut = {focus: 1, blur: 1, load: 1};

  // Nodes.
  function Node() {}
  mixEvents(Node.prototype);
  accessors(Node.prototype, {
    parentNode: [function () { return wrap(N.parent(this.__node)); }],
    parentElement: [function () { return wrap(N.parent(this.__node)); }],
    childNodes: [function () { return list(N.children(this.__node)); }],
    firstChild: [function () { var c = N.children(this.__node); return c.length ? wrap(c[0]) : null; }],
    lastChild: [function () { var c = N.children(this.__node); return c.length ? wrap(c[c.length - 1]) : null; }],
    nextSibling: [function () { return sibling(this, 1, false); }],
    previousSibling: [function () { return sibling(this, -1, false); }],
    ownerDocument: [function () { return document; }],
    textContent: [function () { return N.text(this.__node); }, function (text) { N.setText(this.__node, String(text)); }],
    isConnected: [function () { return N.connected(this.__node); }]
  });
  function sibling(node, step, elementsOnly) {
    var parent = N.parent(node.__node);
    if (parent < 0) return null;
    var all = N.children(parent);
    for (var i = all.indexOf(node.__node) + step; i >= 0 && i < all.length; i += step)
      if (!elementsOnly || N.tag(all[i]) !== '#text') return wrap(all[i]);
    return null;
  }
  Node.prototype.appendChild = function (child) { N.insert(this.__node, idOf(child, 'The child'), -1); return child; };
  Node.prototype.insertBefore = function (child, before) {
    N.insert(this.__node, idOf(child, 'The child'), before ? idOf(before, 'The reference node') : -1);
    return child;
  };
  Node.prototype.removeChild = function (child) {
    if (N.parent(idOf(child, 'The child')) !== this.__node) throw new Error('The node to remove is not a child of this node.');
    N.detach(child.__node);
    return child;
  };
  Node.prototype.replaceChild = function (child, old) { this.insertBefore(child, old); return this.removeChild(old); };
  Node.prototype.contains = function (other) {
    for (var node = other; node; node = node.parentNode) if (node === this) return true;
    return false;
  };
  Node.prototype.hasChildNodes = function () { return N.children(this.__node).length > 0; };

  function Text() {}
  Text.prototype = Object.create(Node.prototype);
  accessors(Text.prototype, {
    nodeType: [function () { return 3; }],
    nodeName: [function () { return '#text'; }],
    data: [function () { return N.text(this.__node); }, function (text) { N.setText(this.__node, String(text)); }],
    nodeValue: [function () { return N.text(this.__node); }, function (text) { N.setText(this.__node, String(text)); }]
  });

  function reflect(attribute) {
    return [function () { var v = N.attr(this.__node, attribute); return v === null ? '' : v; },
            function (v) { N.setAttr(this.__node, attribute, String(v)); }];
  }
  function state(member) {
    return [function () { return N.get(this.__node, member); }, function (v) { N.set(this.__node, member, v); }];
  }
  function Element() {}
  Element.prototype = Object.create(Node.prototype);
  mixHandlers(Element.prototype);
  accessors(Element.prototype, {
    nodeType: [function () { return 1; }],
    nodeName: [function () { return N.tag(this.__node).toUpperCase(); }],
    tagName: [function () { return N.tag(this.__node).toUpperCase(); }],
    localName: [function () { return N.tag(this.__node); }],
    id: reflect('id'),
    className: reflect('class'),
    title: reflect('title'),
    href: reflect('href'),
    src: reflect('src'),
    htmlFor: reflect('for'),
    placeholder: reflect('placeholder'),
    name: state('name'),
    type: [function () { var t = N.get(this.__node, 'type'); return t === undefined ? N.attr(this.__node, 'type') || '' : t; },
           function (v) { N.setAttr(this.__node, 'type', String(v)); }],
    value: state('value'),
    checked: state('checked'),
    selected: state('selected'),
    disabled: state('disabled'),
    readOnly: state('readOnly'),
    selectedIndex: state('selectedIndex'),
    index: state('index'),
    text: [function () { return N.innerText(this.__node); }, function (v) { N.setText(this.__node, String(v)); }],
    hidden: [function () { return N.attr(this.__node, 'hidden') !== null; },
             function (v) { if (v) N.setAttr(this.__node, 'hidden', ''); else N.removeAttr(this.__node, 'hidden'); }],
    innerText: [function () { return N.innerText(this.__node); }, function (v) { N.setText(this.__node, String(v)); }],
    innerHTML: [function () { return N.html(this.__node); }, function (v) { N.setHtml(this.__node, String(v)); }],
    children: [function () { return list(N.children(this.__node).filter(function (c) { return N.tag(c) !== '#text'; })); }],
    childElementCount: [function () { return this.children.length; }],
    firstElementChild: [function () { return this.children[0] || null; }],
    lastElementChild: [function () { var c = this.children; return c[c.length - 1] || null; }],
    nextElementSibling: [function () { return sibling(this, 1, true); }],
    previousElementSibling: [function () { return sibling(this, -1, true); }],
    options: [function () { return optionsOf(this); }],
    length: [function () { return N.tag(this.__node) === 'select' ? optionsOf(this).length : undefined; }],
    form: [function () { for (var n = this.parentNode; n; n = n.parentNode) if (n.tagName === 'FORM') return n; return null; }],
    classList: [function () { return new ClassList(this); }],
    style: [function () { return new Style(this); }],
    dataset: [function () { return datasetOf(this); }]
  });
  Element.prototype.getAttribute = function (name) { return N.attr(this.__node, String(name).toLowerCase()); };
  Element.prototype.setAttribute = function (name, v) { N.setAttr(this.__node, String(name).toLowerCase(), String(v)); };
  Element.prototype.removeAttribute = function (name) { N.removeAttr(this.__node, String(name).toLowerCase()); };
  Element.prototype.hasAttribute = function (name) { return N.attr(this.__node, String(name).toLowerCase()) !== null; };
  Element.prototype.querySelector = function (s) { var found = N.query(this.__node, String(s)); return found.length ? wrap(found[0]) : null; };
  Element.prototype.querySelectorAll = function (s) { return list(N.query(this.__node, String(s))); };
  Element.prototype.getElementsByTagName = function (t) { return list(N.query(this.__node, String(t))); };
  Element.prototype.getElementsByClassName = function (c) { return list(N.query(this.__node, classSelector(c))); };
  Element.prototype.focus = function () { N.focus(this.__node); };
  Element.prototype.blur = function () { N.blur(this.__node); };
  Element.prototype.click = function () { N.click(this.__node); };
  Element.prototype.remove = function () { N.detach(this.__node); };
  Element.prototype.getBoundingClientRect = function () {
    var r = N.rect(this.__node);
    return {left: r[0], top: r[1], right: r[2], bottom: r[3], x: r[0], y: r[1], width: r[2] - r[0], height: r[3] - r[1]};
  };
  Element.prototype.add = function (option, before) {  // a select's
    this.insertBefore(option, typeof before === 'number' ? optionsOf(this)[before] : before);
  };
  Element.prototype.submit = function () {};
  Element.prototype.reset = function () {};
  ['animate', 'attachShadow', 'requestFullscreen', 'scrollIntoView', 'cloneNode', 'insertAdjacentHTML'].forEach(function (name) {
    Element.prototype[name] = unsupported('Element.' + name);
  });
  function classSelector(names) {
    return String(names).split(/\s+/).filter(Boolean).map(function (n) { return '.' + n; }).join('');
  }
  function optionsOf(select) {
    var options = list(N.query(select.__node, 'option'));
    options.add = function (option, before) { select.add(option, before); };
    options.remove = function (i) { if (options[i]) options[i].remove(); };
    Object.defineProperty(options, 'selectedIndex', {
      get: function () { return select.selectedIndex; }, set: function (v) { select.selectedIndex = v; }
    });
    return options;
  }
  function datasetOf(element) {
    var data = {};
    N.attrNames(element.__node).forEach(function (name) {
      if (name.indexOf('data-') === 0)
        data[name.slice(5).replace(/-([a-z])/g, function (m, c) { return c.toUpperCase(); })] = N.attr(element.__node, name);
    });
    return data;
  }

  function ClassList(element) { this.__element = element; }
  ClassList.prototype.__names = function () { return this.__element.className.split(/\s+/).filter(Boolean); };
  ClassList.prototype.contains = function (name) { return this.__names().indexOf(String(name)) >= 0; };
  ClassList.prototype.add = function () {
    var names = this.__names();
    for (var i = 0; i < arguments.length; i++) if (names.indexOf(String(arguments[i])) < 0) names.push(String(arguments[i]));
    this.__element.className = names.join(' ');
  };
  ClassList.prototype.remove = function () {
    var gone = Array.prototype.map.call(arguments, String);
    this.__element.className = this.__names().filter(function (n) { return gone.indexOf(n) < 0; }).join(' ');
  };
  ClassList.prototype.toggle = function (name, force) {
    var on = force === undefined ? !this.contains(name) : !!force;
    if (on) this.add(name); else this.remove(name);
    return on;
  };
  Object.defineProperty(ClassList.prototype, 'length', {get: function () { return this.__names().length; }});

  // An element's inline style: the declarations of its "style" attribute.
  function Style(element) { this.__element = element; }
  function declarations(element) {
    var text = N.attr(element.__node, 'style') || '', found = [];
    text.split(';').forEach(function (part) {
      var colon = part.indexOf(':');
      if (colon > 0) found.push([part.slice(0, colon).trim().toLowerCase(), part.slice(colon + 1).trim()]);
    });
    return found;
  }
  Style.prototype.getPropertyValue = function (property) {
    var all = declarations(this.__element);
    for (var i = all.length - 1; i >= 0; i--) if (all[i][0] === property) return all[i][1];
    return '';
  };
  Style.prototype.setProperty = function (property, value) {
    var all = declarations(this.__element).filter(function (d) { return d[0] !== property; });
    if (value !== null && value !== undefined && String(value) !== '') all.push([property, String(value)]);
    N.setAttr(this.__element.__node, 'style', all.map(function (d) { return d[0] + ': ' + d[1]; }).join('; '));
  };
  Style.prototype.removeProperty = function (property) { this.setProperty(property, ''); };
  ['display', 'visibility', 'color', 'backgroundColor', 'fontWeight', 'fontSize', 'width', 'height', 'border',
   'margin', 'padding', 'textDecoration'].forEach(function (name) {
    var property = name.replace(/[A-Z]/g, function (c) { return '-' + c.toLowerCase(); });
    Object.defineProperty(Style.prototype, name, {
      get: function () { return this.getPropertyValue(property); },
      set: function (v) { this.setProperty(property, v); }
    });
  });
  Object.defineProperty(Style.prototype, 'cssText', {
    get: function () { return N.attr(this.__element.__node, 'style') || ''; },
    set: function (v) { N.setAttr(this.__element.__node, 'style', String(v)); }
  });

  // The document and the window (the global object).
  var document = Object.create(Node.prototype);
  mixHandlers(document);
  Object.defineProperty(document, '__node', {value: -1});
  accessors(document, {
    nodeType: [function () { return 9; }],
    documentElement: [function () { return wrap(0); }],
    body: [function () { return wrap(N.query(0, 'body')[0]); }],
    head: [function () { return wrap(N.query(0, 'head')[0]); }],
    title: [function () { return N.title(); }],
    readyState: [function () { return loaded ? 'complete' : 'loading'; }],
    activeElement: [function () { return wrap(N.focused()) || this.body; }],
    parentNode: [function () { return null; }],
    defaultView: [function () { return global; }],
    location: [function () { return location; }, function (v) { location.href = v; }]
  });
  var loaded = false;
  document.getElementById = function (id) { return wrap(N.byId(String(id))); };
  document.querySelector = function (s) { var found = N.query(-1, String(s)); return found.length ? wrap(found[0]) : null; };
  document.querySelectorAll = function (s) { return list(N.query(-1, String(s))); };
  document.getElementsByTagName = function (t) { return list(N.query(-1, String(t))); };
  document.getElementsByClassName = function (c) { return list(N.query(-1, classSelector(c))); };
  document.createElement = function (tag) { return wrap(N.create(String(tag).toLowerCase())); };
  document.createTextNode = function (text) { return wrap(N.createText(String(text))); };
  document.createEvent = function () { return new Event(''); };
  document.write = unsupported('document.write');
  document.writeln = unsupported('document.writeln');
  document.cookie = '';

  var location = {};
  accessors(location, {
    href: [function () { return N.address(); }, function (v) { N.navigate(String(v)); }],
    protocol: [function () { return N.address().split(':')[0] + ':'; }],
    pathname: [function () { return N.address().replace(/^[a-z]+:\/\/[^\/]*/, '').split(/[?#]/)[0]; }],
    search: [function () { var m = /\?[^#]*/.exec(N.address()); return m ? m[0] : ''; }],
    hash: [function () { var m = /#.*/.exec(N.address()); return m ? m[0] : ''; }]
  });
  location.assign = function (v) { N.navigate(String(v)); };
  location.replace = location.assign;
  location.reload = function () { N.navigate(N.address()); };
  location.toString = function () { return N.address(); };

  function timer(fn, delay, repeat, args) {
    if (typeof fn !== 'function') { var source = String(fn); fn = function () { (0, eval)(source); }; }
    var id = N.timer(Math.max(0, Number(delay) || 0), repeat);
    timers[id] = {fn: fn, args: args};
    return id;
  }
  global.window = global;
  global.self = global;
  global.document = document;
  global.location = location;
  global.Event = Event;
  global.Option = function (text, value, defaultSelected, selected) {
    var option = document.createElement('option');
    if (text !== undefined) option.textContent = text;
    if (value !== undefined) option.setAttribute('value', value);
    if (defaultSelected) option.setAttribute('selected', '');
    if (selected) option.selected = true;
    return option;
  };
  global.setTimeout = function (fn, delay) { return timer(fn, delay, false, Array.prototype.slice.call(arguments, 2)); };
  global.setInterval = function (fn, delay) { return timer(fn, delay, true, Array.prototype.slice.call(arguments, 2)); };
  global.clearTimeout = global.clearInterval = function (id) { delete timers[id]; };
  global.alert = function (message) { N.dialog(0, message === undefined ? '' : String(message), ''); };
  global.confirm = function (message) { return N.dialog(1, message === undefined ? '' : String(message), ''); };
  global.prompt = function (message, value) {
    return N.dialog(2, message === undefined ? '' : String(message), value === undefined ? '' : String(value));
  };
  global.console = {log: function () {}, info: function () {}, warn: function () {}, error: function () {}, debug: function () {}};
  global.getComputedStyle = function (element) { return element.style; };
  ['fetch', 'XMLHttpRequest', 'WebSocket', 'Worker', 'requestAnimationFrame', 'open'].forEach(function (name) {
    global[name] = unsupported(name);
  });
  global.localStorage = global.sessionStorage = (function () {
    var items = {};
    return {getItem: function (k) { return items.hasOwnProperty(k) ? items[k] : null; },
            setItem: function (k, v) { items[k] = String(v); }, removeItem: function (k) { delete items[k]; },
            clear: function () { items = {}; }};
  })();
  for (var name in EventTarget) global[name] = EventTarget[name];
  mixHandlers(global);

  return {
    // The engine tells an event; answers whether its default may happen.
    dispatch: function (id, type, keyName) {
      var target = id === -2 ? global : id === -1 ? document : wrap(id);
      if (type === 'DOMContentLoaded') loaded = true;
      var event = new Event(type, {bubbles: !kStaysPut[type], cancelable: !!kCancelable[type]});
      if (keyName) event.key = keyName;
      if (type === 'click' || type === 'mousedown' || type === 'mouseup') event.button = 0;
      return dispatch(target, event);
    },
    // A timer is due; answers whether it goes on (an interval not cleared).
    fire: function (id, repeat) {
      var due = timers[id];
      if (!due) return false;
      if (!repeat) delete timers[id];
      try { due.fn.apply(global, due.args); } catch (error) { N.report(error); }
      return repeat && !!timers[id];
    }
  };
})
