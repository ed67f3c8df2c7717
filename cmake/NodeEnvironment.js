// The process's environment over emscripten's fixed defaults, as a native program would see it:
// LC_ALL, LC_NUMERIC and LANG name the program's decimal separator.
Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  for (var name in process.env) ENV[name] = process.env[name];
});
