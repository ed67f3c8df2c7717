// The page's side of the exact count beside the window, unpacked and run once the disclosure is
// first opened: the count of the window's last N and M in a worker, so that the window never waits
// for it, and what the disclosure shows of it. The page's own script holds exactCount, exactBytes
// and the disclosure's toggle.
exactCount.shown = null;
exactCount.running = null;
exactCount.worker = null;
exactCount.module = null;
function exactElement(name) { return document.getElementById("exact-" + name); }
// The worker's script and its compiled module, unpacked once, away from the page's thread.
function exactUnpacked(name, type) {
  return new Response(new Blob([exactBytes(name)]).stream().pipeThrough(
    new DecompressionStream("gzip")), {headers: {"Content-Type": type}});
}
function exactPrepared() {
  if (exactCount.module === null) {
    exactCount.module = Promise.all([
      exactUnpacked("worker", "text/javascript").blob().then(URL.createObjectURL),
      WebAssembly.compileStreaming(exactUnpacked("module", "application/wasm"))]);
  }
  return exactCount.module;
}
function stopExactCount() {
  if (exactCount.worker !== null) exactCount.worker.terminate();
  exactCount.worker = null;
  exactCount.running = null;
  exactElement("progress").hidden = true;
}
function showExact(status) {
  stopExactCount();
  exactElement("status").textContent = status;
  exactElement("status").hidden = status === "";
}
function grouped(number) { return String(number).replace(/\B(?=(\d{3})+(?!\d))/g, "."); }
function whatTheWindowShowed(asked, digits) {
  if (asked.failed) {
    return "La finestra ha dato l'errore \"" + asked.shown + ".\": la sua somma, arrotondata a " +
           "ogni passo, è uscita dal formato esteso a 80 bit.";
  }
  if (asked.shown === "Numero troppo grande") {
    return "La finestra mostra \"Numero troppo grande\": la sua somma, arrotondata a ogni " +
           "passo, è risultata negativa.";
  }
  var verdict = asked.shown === digits ? "è esatto." : /^[0-9]+$/.test(asked.shown) ?
      "è diverso: è quello della somma della finestra, secondo le sue regole." :
      "è arrotondato.";
  return "Il risultato della finestra, " + asked.shown + ", " + verdict;
}
function showExactDigits(asked, digits) {
  showExact("");
  exactElement("number").textContent = digits;
  exactElement("digits").textContent = "N = " + asked.n + ", M = " + asked.m + ": " +
      grouped(digits.length) + (digits.length === 1 ? " cifra." : " cifre.");
  exactElement("copied").textContent = "";
  exactElement("window").textContent = whatTheWindowShowed(asked, digits);
  exactElement("result").hidden = false;
}
function startExactCount() {
  var asked = exactCount.asked;
  if (asked === null || asked === exactCount.shown) return;
  exactCount.shown = asked;
  exactElement("result").hidden = true;
  if (asked.n === null || asked.m === null) {
    showExact("N e M devono essere numeri interi: la finestra ha risposto \"" + asked.shown +
              ".\"");
    return;
  }
  if (asked.n < 0 || asked.m < 0) {
    showExact("Il conteggio esatto vuole N e M di 0 o più: qui N = " + asked.n + ", M = " +
              asked.m + ".");
    return;
  }
  showExact("Conteggio esatto di N = " + asked.n + ", M = " + asked.m + "...");
  exactElement("bar").removeAttribute("value");
  exactElement("progress").hidden = false;
  exactCount.running = asked;
  exactPrepared().then(function(prepared) {
    if (exactCount.running !== asked) return;
    var worker = new ExactWorkers(prepared[0]);
    exactCount.worker = worker;
    worker.onmessage = function(event) {
      var answer = event.data;
      if (answer.progress !== undefined) {
        exactElement("bar").value = answer.progress;
      } else if (answer.digits !== undefined) {
        showExactDigits(asked, answer.digits);
      } else {
        showExact("Da N = " + asked.n + ", M = " + asked.m + " il conteggio esatto avrebbe " +
                  "fino a " + grouped(answer.refused.digits) + " cifre e richiederebbe " +
                  (answer.refused.bytes / 1073741824).toFixed(1).replace(".", ",") +
                  " GiB di memoria o più di un'ora: è troppo per questa pagina.");
      }
    };
    worker.onerror = function() {
      showExact("Il conteggio esatto si è interrotto: la memoria di questa pagina non basta.");
    };
    worker.postMessage({module: prepared[1], n: asked.n, m: asked.m});
  }, function() {
    showExact("Questo browser non può fare il conteggio esatto.");
  });
}
exactElement("stop").addEventListener("click", function() {
  showExact("Conteggio fermato. Premete CONTEGGIA per contare di nuovo.");
});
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
exactCount.start = startExactCount;
