// The worker's side of the exact count: the page posts the compiled module with N and M; the
// count's messages go back from the module itself. One count per worker: the page ends a count
// by ending its worker.
onmessage = function(event) {
  var request = event.data;
  ExactCount({
    instantiateWasm: function(imports, receiveInstance) {
      WebAssembly.instantiate(request.module, imports).then(receiveInstance);
      return {};
    },
  }).then(function(count) { count._CountExactly(request.n, request.m); });
};
