// The process's environment over emscripten's fixed defaults, as a native program would see it:
// LC_ALL, LC_NUMERIC and LANG name the program's decimal separator. A program that never reads
// its environment is linked without one.
Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  if (typeof ENV === 'undefined') return;
  for (var name in process.env) ENV[name] = process.env[name];
});
