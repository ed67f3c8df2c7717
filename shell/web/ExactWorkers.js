// The exact count's workers, seen by the page as one Worker (postMessage, onmessage, onerror,
// terminate): the lead takes the request and answers it; a count that it shares, helpers, one a
// core, count in slices of its primes (ExactStages.cpp), which the lead joins in a second run of
// the request, whose messages are passed on from its mark exactJoining. What the lead's report
// says between exactReplay and its plan is passed on as the helpers reach those shares.
function ExactWorkers(script) {
  var pool = this, lead = new Worker(script), workers = [lead], module, passing = 1, keeping;
  var toldShares = [];
  pool.terminate = function() { workers.forEach(function(worker) { worker.terminate(); }); };
  pool.postMessage = function(request) {
    module = request.module;
    lead.postMessage(request);
  };
  lead.onerror = function(event) { pool.onerror(event); };
  lead.onmessage = function(event) {
    var message = event.data;
    if (message.exactReplay) {
      keeping = passing;
      passing = 0;
    } else if (message.exactPlan) {
      shareOut(message.exactPlan);
    } else if (message.exactJoining) {
      passing = 1;
    } else if (passing) {
      pool.onmessage(event);
    } else if (keeping && message.progress !== undefined) {
      toldShares.push(message);
    }
  };
  // Slices a few times as many as the helpers, each handed out as one is done, so that none
  // waits long for a slower one. At most four helpers: with eight, WebKitGTK soon finds no room
  // for more of the module's memories, and a later count never starts.
  function shareOut(plan) {
    var primes = plan.primes, length = primes.length, next = 0, counted = 0, told = 0;
    var numerators = new Uint32Array(length), denominators = new Uint32Array(length);
    var helpers = Math.min(navigator.hardwareConcurrency || 1, 4, length);
    var sliceLength = Math.ceil(length / 4 / helpers);
    keeping = 0;
    function hand(helper) {
      helper.first = next;
      next = Math.min(next + sliceLength, length);
      helper.postMessage({exactSlice: {n: plan.n, m: plan.m, first: helper.first,
                                       primes: primes.slice(helper.first, next)}});
    }
    function heard(helper, answer) {
      var residues = answer.exactResidues, share;
      if (counted === length) return;
      if (answer.exactSliceDone !== undefined) {
        helper.done = answer.exactSliceDone * Math.min(sliceLength, length - helper.first);
      } else if (residues) {
        helper.done = 0;
        numerators.set(residues.numerators, residues.first);
        denominators.set(residues.denominators, residues.first);
        counted += residues.numerators.length;
        if (next < length) hand(helper); else helper.terminate();
      }
      if (counted === length) {
        lead.postMessage({exactCounted: {n: plan.n, m: plan.m, primes: primes,
                                         numerators: numerators, denominators: denominators}});
        return;
      }
      share = plan.share * workers.reduce(function(sum, worker) {
        return sum + (worker.done || 0);
      }, counted) / length;
      if (toldShares.length && share >= toldShares[0].progress) {
        pool.onmessage({data: toldShares.shift()});
        told = share;
      } else if (share >= told + 0.01) {
        pool.onmessage({data: {progress: told = share}});
      }
    }
    while (workers.length <= helpers) {
      var helper = new Worker(script);
      helper.onmessage = function(event) { heard(event.target, event.data); };
      helper.onerror = lead.onerror;
      workers.push(helper);
      helper.postMessage({module: module});
      hand(helper);
    }
  }
}
