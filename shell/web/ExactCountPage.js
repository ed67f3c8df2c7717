// The page's side of the exact count beside the window, unpacked and run once the disclosure is
// first opened: the count of the window's last N and M in a worker, so that the window never waits
// for it, and what the disclosure shows of it, in the worker's texts (ExactWorker.cpp). The page's
// own script holds exactCount, exactBytes and the disclosure's toggle.
exactCount.shown = null;
exactCount.running = null;
exactCount.worker = null;
exactCount.module = null;
// Why a count stopped, as the worker's texts.stopped lists them.
var BY_USER = 0, BY_NEW_COUNT = 1, BY_CLOSING = 2, BY_PROGRAM_END = 3;
function exactElement(name) { return document.getElementById("exact-" + name); }
// The polite status that a screen reader reads out: each text replaces the last.
function say(text) { exactElement("status").textContent = text; }
// The worker's script and its compiled module, unpacked once, away from the page's thread.
function exactUnpacked(name, type) {
  return new Response(new Blob([exactBytes(name)]).stream().pipeThrough(
    new DecompressionStream("gzip")), {headers: {"Content-Type": type}});
}
// The worker's script, its module and the texts of a count that ends early, which a first worker
// tells before any count can start.
function exactPrepared() {
  if (exactCount.module === null) {
    exactCount.module = Promise.all([
      exactUnpacked("worker", "text/javascript").blob().then(URL.createObjectURL),
      WebAssembly.compileStreaming(exactUnpacked("module", "application/wasm"))
    ]).then(function(parts) {
      return new Promise(function(resolve, reject) {
        var worker = new Worker(parts[0]);
        worker.onmessage = function(event) {
          worker.terminate();
          resolve({script: parts[0], module: parts[1], texts: event.data.texts});
        };
        worker.onerror = reject;
        worker.postMessage({module: parts[1]});
      });
    });
  }
  return exactCount.module;
}
// The count's worker ends, if there is one; true if it was counting.
function endExactCount() {
  var wasRunning = exactCount.running !== null;
  if (exactCount.worker !== null) exactCount.worker.terminate();
  exactCount.worker = null;
  exactCount.running = null;
  exactElement("progress").hidden = true;
  return wasRunning;
}
// Ends a running count and says why; but for the program's end, it offers to count again.
function stopExactCount(reason) {
  if (!endExactCount()) return;
  exactElement("again").hidden = reason === BY_PROGRAM_END;
  exactPrepared().then(function(prepared) {
    if (exactCount.running === null) say(prepared.texts.stopped[reason]);
  }, function() {});  // without a module the count has said so already
}
function showExactDigits(answer) {
  endExactCount();
  say(answer.ready);
  exactElement("number").textContent = answer.digits;
  exactElement("digits").textContent = answer.size;
  exactElement("copied").textContent = "";
  exactElement("window").textContent = answer.window;
  exactElement("result").hidden = false;
}
// Counts the window's last N and M; a count still running gives way to it, and says so.
function startExactCount() {
  var asked = exactCount.asked;
  var replaced = endExactCount();
  exactCount.shown = asked;
  exactCount.running = asked;
  exactElement("result").hidden = true;
  exactElement("again").hidden = true;
  exactElement("bar").removeAttribute("value");
  exactElement("progress").hidden = false;
  exactPrepared().then(function(prepared) {
    if (exactCount.running !== asked) return;
    var before = replaced ? prepared.texts.stopped[BY_NEW_COUNT] + " " : "";
    if (replaced) say(before);
    var worker = new ExactWorkers(prepared.script);
    exactCount.worker = worker;
    worker.onmessage = function(event) {
      var answer = event.data;
      if (answer.counting !== undefined) {
        say(before + answer.counting);
      } else if (answer.progress !== undefined) {
        exactElement("bar").value = answer.progress;
        if (answer.said !== undefined) say(answer.said);
      } else if (answer.digits !== undefined) {
        showExactDigits(answer);
      } else if (answer.refused !== undefined) {
        endExactCount();
        say(answer.refused);
      }
    };
    worker.onerror = function() {
      endExactCount();
      say(prepared.texts.outOfMemory);
    };
    worker.postMessage({module: prepared.module, nText: asked.nText, mText: asked.mText,
                        shown: asked.shown, failed: asked.failed, decimal: asked.decimal});
  }, function() {
    endExactCount();
    // No module, and so none of its texts: the one text the page has of its own.
    say("Questo browser non può fare il conteggio esatto.");
  });
}
// Opened, the disclosure counts a count of the window that it has not counted yet; closed, it
// stops its count. Reopened, it shows the last count it finished, or offers to count again.
exactCount.toggled = function(open) {
  if (!open) {
    stopExactCount(BY_CLOSING);
  } else if (exactCount.asked !== null && exactCount.asked !== exactCount.shown) {
    startExactCount();
  }
};
exactCount.noticed = function() {
  if (exactDetails.open) startExactCount();
};
exactElement("stop").addEventListener("click", function() { stopExactCount(BY_USER); });
exactElement("restart").addEventListener("click", startExactCount);
// Esci ends the program, and with it the count.
new MutationObserver(function() {
  if (!document.getElementById("ended").hidden) stopExactCount(BY_PROGRAM_END);
}).observe(document.getElementById("ended"), {attributes: true, attributeFilter: ["hidden"]});
exactElement("copy").addEventListener("click", function() {
  var number = exactElement("number");
  var copied = function() { exactElement("copied").textContent = "Copiato."; };
  var selected = function() {
    getSelection().selectAllChildren(number);
    if (document.execCommand("copy")) {
      copied();
    } else {
      exactElement("copied").textContent = "Selezionato: copiatelo con Ctrl+C.";
    }
  };
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(number.textContent).then(copied, selected);
  } else {
    selected();
  }
});
