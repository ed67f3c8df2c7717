// The web widgetset's page side: forms (Dom.h's first section). A form is an absolutely placed
// element with a caption bar over its client area, which scrolls.
mergeInto(LibraryManager.library, {
  $FLForms__deps: ['$FL', 'formlib_form_activated'],
  $FLForms: {
    // The form that takes the keyboard: shown and not under a box.
    activeForm: function() {
      return FL.forms.find(function(form) { return !form.hidden && !form.inert; });
    },
    // Tab cycles within the form only while the focus is inside it: a Tab that no control took
    // (the form itself has the focus) comes back to the form's cycle, and outside the form Tab
    // moves through the page as in any page. The page's own focus, when nothing on the page has
    // it, comes back to the form.
    listenOnce: function() {
      if (FLForms.listening) return;
      FLForms.listening = true;
      document.addEventListener('keydown', function(event) {
        if (FL.keyName(event) !== 'Tab' || event.defaultPrevented || event.ctrlKey ||
            event.altKey) {
          return;
        }
        var form = FLForms.activeForm();
        if (!form || !form.contains(document.activeElement)) return;
        event.preventDefault();
        _formlib_form_activated(form.flPeer);
      });
      window.addEventListener('focus', function() {
        var form = FLForms.activeForm();
        var nothingFocused = !document.activeElement || document.activeElement === document.body;
        if (form && nothingFocused) _formlib_form_activated(form.flPeer);
      });
    },
    // Room kept free around a form that the browser's window shows scaled down.
    FIT_MARGIN: 8,
    // A form larger than the browser's window (a phone's) is shown whole, scaled down about its
    // top left corner: its places and sizes stay those of the window it stands for.
    // Where the browser divides lengths, the scale follows the viewport within the layout itself:
    // a turned phone never has the form wider than its screen for a moment, which would leave
    // its browser zoomed out over a wider page. Elsewhere every resize works it out again, from
    // the window's size with any scroll bars, as the viewport's lengths are: a scroll bar that the
    // old size needed, and the new one does not, changes nothing.
    fit: function(form) {
      if (!form.flSize) return;
      var width = form.flSize[0], height = form.flSize[1];
      var byLayout = 'scale(max(0.1, min(1, (100vw - ' + FLForms.FIT_MARGIN + 'px) / ' + width +
                     'px, (100vh - ' + FLForms.FIT_MARGIN + 'px) / ' + height + 'px)))';
      if (CSS.supports('transform', byLayout)) {
        form.style.transform = byLayout;
        // An engine that works the division out as it reads the style (Firefox) keeps the
        // viewport of that moment, and is one of those that divide here.
        if (form.style.transform.indexOf('vw') >= 0) return;
      }
      var scale = Math.min(1, (innerWidth - FLForms.FIT_MARGIN) / width,
                           (innerHeight - FLForms.FIT_MARGIN) / height);
      form.style.transform = scale < 1 ? 'scale(' + Math.max(scale, 0.1) + ')' : '';
    },
  },

  formlib_form_create__deps: ['$FL', '$FLForms'],
  formlib_form_create: function(peer) {
    FLForms.listenOnce();
    // A turned phone or a resized window fits the forms again.
    if (FL.forms.length === 0) {
      window.addEventListener('resize', function() { FL.forms.forEach(FLForms.fit); });
    }
    var form = document.createElement('div');
    var handle = FL.add(form);
    FL.forms.push(form);
    form.className = 'fl-form';
    form.hidden = true;
    form.flPeer = peer;
    form.setAttribute('role', 'dialog');
    // The page gives the form the keyboard by focusing it (F6 from another part of the page):
    // the form activates its control, as a desktop window does.
    form.tabIndex = -1;
    form.addEventListener('focus', function(event) {
      if (event.target === form) _formlib_form_activated(peer);
    });
    var bar = document.createElement('div');
    bar.className = 'fl-caption';
    bar.id = 'fl-caption' + handle;
    form.setAttribute('aria-labelledby', bar.id);
    var client = document.createElement('div');
    client.className = 'fl-client';
    var extent = document.createElement('div');
    extent.className = 'fl-extent';
    client.appendChild(extent);
    form.append(bar, client);
    form.flCaption = bar;
    form.flClient = client;
    form.flExtent = extent;
    // A press outside the fields and buttons leaves the focus where it is, as on the desktop.
    form.addEventListener('mousedown', function(event) {
      if (!event.target.closest('input, button')) event.preventDefault();
    });
    (document.getElementById('program') || document.body).appendChild(form);
    return handle;
  },
  formlib_form_destroy__deps: ['$FL'],
  formlib_form_destroy: function(form) {
    var node = FL.nodes[form];
    // Hidden first: the task of its Show, still to come, then activates nothing.
    node.hidden = true;
    node.remove();
    FL.forms.splice(FL.forms.indexOf(node), 1);
    FL.nodes[form] = null;
  },
  formlib_form_set_caption__deps: ['$FL', '$FLForms'],
  formlib_form_set_caption: function(form, caption) {
    var text = UTF8ToString(caption);
    FL.nodes[form].flCaption.textContent = text;
    document.title = text;
  },
  formlib_form_set_outer_bounds__deps: ['$FL', '$FLForms'],
  formlib_form_set_outer_bounds: function(form, left, top, width, height) {
    var style = FL.nodes[form].style;
    // At its place while the browser's window is large enough; a smaller one (a phone's) moves
    // the form towards its top left corner so that it stays whole in view as far as it can.
    style.left = 'min(' + left + 'px, max(0px, 100vw - ' + width + 'px))';
    style.top = 'min(' + top + 'px, max(0px, 100vh - ' + height + 'px))';
    style.width = width + 'px';
    style.height = height + 'px';
    FL.nodes[form].flSize = [width, height];
    FLForms.fit(FL.nodes[form]);
  },
  formlib_form_set_color__deps: ['$FL', '$FLForms'],
  formlib_form_set_color: function(form, color) {
    FL.nodes[form].flClient.style.backgroundColor = UTF8ToString(color);
  },
  formlib_form_set_scroll_extent__deps: ['$FL', '$FLForms'],
  formlib_form_set_scroll_extent: function(form, width, height) {
    var style = FL.nodes[form].flExtent.style;
    style.width = width + 'px';
    style.height = height + 'px';
  },
  formlib_form_client_size__deps: ['$FL', '$FLForms'],
  formlib_form_client_size: function(form, width, height) {
    var client = FL.nodes[form].flClient;
    HEAP32[width >> 2] = client.clientWidth;
    HEAP32[height >> 2] = client.clientHeight;
  },
  formlib_form_scroll_position__deps: ['$FL', '$FLForms'],
  formlib_form_scroll_position: function(form, x, y) {
    var client = FL.nodes[form].flClient;
    HEAP32[x >> 2] = Math.round(client.scrollLeft);
    HEAP32[y >> 2] = Math.round(client.scrollTop);
  },
  formlib_form_set_scroll_position__deps: ['$FL', '$FLForms'],
  formlib_form_set_scroll_position: function(form, x, y) {
    FL.nodes[form].flClient.scrollTo(x, y);
  },
  formlib_form_show__deps: ['$FL', 'formlib_form_activated'],
  formlib_form_show: function(form) {
    var node = FL.nodes[form];
    node.hidden = false;
    // The form takes the focus in a task of its own, as a desktop window is activated after it
    // appears: the task that built the form ends before the browser lays it out, so that the
    // page's start is no one long task.
    setTimeout(function() {
      if (!node.hidden) _formlib_form_activated(node.flPeer);
    });
  },
  formlib_form_visible__deps: ['$FL', '$FLForms'],
  formlib_form_visible: function(form) {
    return FL.nodes[form].hidden ? 0 : 1;
  },
  formlib_form_set_enabled__deps: ['$FL', '$FLForms'],
  formlib_form_set_enabled: function(form, enabled) {
    FL.nodes[form].inert = !enabled;
  },
  formlib_form_enabled__deps: ['$FL', '$FLForms'],
  formlib_form_enabled: function(form) {
    return FL.nodes[form].inert ? 0 : 1;
  },
});
