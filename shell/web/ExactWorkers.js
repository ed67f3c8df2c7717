// The exact count's workers, seen by the page as one Worker (postMessage, onmessage, onerror,
// terminate): the lead takes the request and answers it; a count it shares, helpers, one a core,
// count in slices of its primes (ExactStages.cpp). Of the lead's second run of the request, only
// what it says once the residues are joined is passed on.
function ExactWorkers(script) {
  var pool = this, lead = new Worker(script), workers = [lead], module, passing = true, keeping;
  var toldShares = [];
  pool.terminate = function() {
    workers.forEach(function(worker) { worker.terminate(); });
  };
  pool.postMessage = function(request) {
    module = request.module;
    lead.postMessage(request);
  };
  lead.onerror = function(event) { pool.onerror(event); };
  lead.onmessage = function(event) {
    var message = event.data;
    if (message.exactReplay) {
      keeping = passing;
      passing = false;
    } else if (message.exactPlan) {
      keeping = false;
      shareOut(message.exactPlan);
    } else if (message.exactJoining) {
      passing = true;
    } else if (passing) {
      pool.onmessage(event);
    } else if (keeping && message.progress !== undefined) {
      toldShares.push(message);
    }
  };
  // Slices a few times as many as the helpers, handed out as each is done, so that none waits
  // long for a slower one; the progress is the share of the primes counted, in the report's words
  // where it said more than its share.
  function shareOut(plan) {
    var primes = plan.primes, length = primes.length, next = 0, counted = 0, told = 0;
    var numerators = new Uint32Array(length), denominators = new Uint32Array(length);
    var helpers = Math.min(navigator.hardwareConcurrency || 1, 8, length);
    var sliceLength = Math.ceil(length / (4 * helpers));
    function hand(helper) {
      helper.first = next;
      helper.length = Math.min(sliceLength, length - next);
      helper.done = 0;
      next += helper.length;
      helper.postMessage({exactSlice: {n: plan.n, m: plan.m, first: helper.first,
                                       primes: primes.slice(helper.first, next)}});
    }
    function heard(helper, answer) {
      var residues = answer.exactResidues;
      if (residues) {
        numerators.set(residues.numerators, residues.first);
        denominators.set(residues.denominators, residues.first);
        counted += helper.length;
        helper.done = 0;
        if (next < length) {
          hand(helper);
        } else {
          helper.terminate();
        }
      } else if (answer.exactSliceDone !== undefined) {
        helper.done = answer.exactSliceDone * helper.length;
      }
      if (counted === length) {
        lead.postMessage({exactCounted: {n: plan.n, m: plan.m, primes: primes,
                                         numerators: numerators, denominators: denominators}},
                         [primes.buffer, numerators.buffer, denominators.buffer]);
        return;
      }
      var share = plan.share * workers.reduce(function(sum, worker) {
        return sum + (worker.done || 0);
      }, counted) / length;
      if (toldShares.length && share >= toldShares[0].progress) {
        told = share;
        pool.onmessage({data: toldShares.shift()});
      } else if (share >= told + 0.01) {
        told = share;
        pool.onmessage({data: {progress: share}});
      }
    }
    for (var k = 0; k < helpers; ++k) {
      var helper = new Worker(script);
      helper.onmessage = function(event) { heard(event.target, event.data); };
      helper.onerror = lead.onerror;
      workers.push(helper);
      helper.postMessage({module: module});
      hand(helper);
    }
  }
}
