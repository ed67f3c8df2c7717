// A worker's side of the count that the page's pool shares out (ExactWorkers.js, ExactStages.cpp),
// around the count's own handler: a lead runs the request again once the pool has its residues; a
// helper counts the slices that the pool hands it, once its module is instantiated.
var exactStages = {slices: []};
exactStages.countSlices = function() {
  while (exactStages.countSlice && exactStages.slices.length) {
    exactStages.countSlice(exactStages.slices.shift());
  }
};
onmessage = (function(countRequest) {
  return function(event) {
    var message = event.data;
    if (message.exactSlice) {
      exactStages.slices.push(message.exactSlice);
      exactStages.countSlices();
    } else {
      if (message.exactCounted) {
        exactStages.counted = message.exactCounted;
      } else {
        exactStages.request = event;
      }
      countRequest(exactStages.request);
    }
  };
})(onmessage);
