// The web widgetset's page side: the application's name, the settings' notice and the end of the
// program (Dom.h's third and last sections).
mergeInto(LibraryManager.library, {
  formlib_listen_for_settings__deps: ['formlib_settings_changed'],
  formlib_listen_for_settings: function(events) {
    window.addEventListener('languagechange', function() { _formlib_settings_changed(events); });
  },
  formlib_set_application_name: function(name) {
    var meta = document.querySelector('meta[name=application-name]');
    if (!meta) {
      meta = document.createElement('meta');
      meta.name = 'application-name';
      document.head.appendChild(meta);
    }
    meta.content = UTF8ToString(name);
  },

  formlib_quit__deps: ['$FL'],
  formlib_quit: function() {
    FL.forms.forEach(function(form) { form.hidden = true; });
    var ended = document.getElementById('ended');
    if (ended) ended.hidden = false;
    // Browsers close only the windows that a script opened; elsewhere the note stays.
    window.close();
  },
});
