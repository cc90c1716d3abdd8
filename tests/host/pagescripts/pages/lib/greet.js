// A script file beside its page.
function greeting(who) {
  return 'Hello, ' + who + '!';
}
