// The standard streams of a node program as a native process has them: a write that finds a
// pipe full waits for the reader, and a stream that was closed when the program started stays
// closed.
(function() {
  var fs = require('fs');

  // node puts /dev/null, open for reading and writing, in the place of a standard stream that was
  // closed at its start; a shell's redirection opens /dev/null for writing alone. Without /proc,
  // the stream is taken as node found it.
  function closedAtStart(fd) {
    try {
      var flags = /flags:\s*([0-7]+)/.exec(fs.readFileSync('/proc/self/fdinfo/' + fd, 'utf8'));
      return fs.readlinkSync('/proc/self/fd/' + fd) === '/dev/null' && flags !== null &&
             (parseInt(flags[1], 8) & 3) === 2;
    } catch (error) {
      return false;
    }
  }
  var closed = [false, closedAtStart(1), closedAtStart(2)];

  // The file description of a pipe can be non-blocking: node makes it so once its own stream on
  // it is used, and standard output's is standard error's too after 2>&1. With the reader behind,
  // a write there fails with EAGAIN, where a native program's waits. A millisecond's wait on a
  // lock that nobody releases is node's own sleep.
  var pause = new Int32Array(new SharedArrayBuffer(4));
  var writeSync = fs.writeSync;
  fs.writeSync = function(fd) {
    if (closed[fd]) {
      var error = new Error('EBADF: bad file descriptor, write');
      error.code = 'EBADF';
      throw error;
    }
    for (;;) {
      try {
        return writeSync.apply(fs, arguments);
      } catch (error) {
        if (error.code !== 'EAGAIN') throw error;
        Atomics.wait(pause, 0, 0, 1);
      }
    }
  };
})();
