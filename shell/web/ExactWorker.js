// The worker's side of the exact count: the page posts the compiled module and its request
// (ExactWorker.cpp's opening comment has the protocol), which the module, once instantiated, reads
// and answers itself. One request per worker: the page ends a count by ending its worker.
var exactRequest = null;
onmessage = function(event) {
  exactRequest = event.data;
  ExactCount({wasm: exactRequest.module});
};
