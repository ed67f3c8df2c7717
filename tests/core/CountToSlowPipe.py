"""A long count written to a pipe that is non-blocking, as node makes the pipe of a standard stream
once it uses the stream, with standard error on the same pipe and a reader that falls behind:
every digit arrives, with no message, and the program exits with 0.
Usage: CountToSlowPipe.py DIGITS COMMAND...   (DIGITS: the count's length in decimal)"""
import fcntl
import os
import re
import subprocess
import sys
import time

# A few kilobytes each hundredth of a second: far slower than the program writes, so that the
# pipe's 64 KiB fill and the writer finds it full again and again.
CHUNK = 4096
PAUSE = 0.01


def main():
    digits = int(sys.argv[1])
    command = sys.argv[2:]
    read_end, write_end = os.pipe()
    flags = fcntl.fcntl(write_end, fcntl.F_GETFL)
    fcntl.fcntl(write_end, fcntl.F_SETFL, flags | os.O_NONBLOCK)
    program = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=write_end,
                               stderr=write_end)
    os.close(write_end)
    output = bytearray()
    with os.fdopen(read_end, "rb", buffering=0) as reader:
        while chunk := reader.read(CHUNK):
            output += chunk
            time.sleep(PAUSE)
    exit_code = program.wait()
    text = output.decode(errors="replace").replace("\r\n", "\n")
    if exit_code == 0 and re.fullmatch(r"[1-9][0-9]{%d}\n" % (digits - 1), text):
        return 0
    print(f"{' '.join(command)}: exit code {exit_code}, {len(output)} bytes, "
          f"expected {digits} digits and a newline; the end: {text[-160:]!r}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
