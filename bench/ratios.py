#!/usr/bin/env python3
"""The measuring half of bench/ratios.sh: runs each step and its anchor in the same run and
prints a table of now, anchor, ratio and goal. CPU time (user + system) of the process, peak
memory from its resource usage; Google Benchmark's CPU time for the in-process steps."""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
import zlib

BUILD = os.path.abspath(sys.argv[1])
QUICK = "--quick" in sys.argv[2:]
RUNS = 1 if QUICK else 5
SLOW_RUNS = 1 if QUICK else 3
HERE = os.path.dirname(os.path.abspath(__file__))


def run(command, stdout=subprocess.DEVNULL, expected=0):
    """CPU milliseconds and peak resident kilobytes of one run of `command`."""
    process = subprocess.Popen(command, stdout=stdout, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    if os.waitstatus_to_exitcode(status) != expected:
        sys.exit("failed: " + " ".join(command))
    return (usage.ru_utime + usage.ru_stime) * 1000.0, usage.ru_maxrss


def median_run(command, runs, expected=0):
    results = [run(command, expected=expected) for _ in range(runs)]
    return statistics.median(r[0] for r in results), statistics.median(r[1] for r in results)


def benchmark_cpu_ms(program, pattern):
    """Median CPU time in milliseconds of each benchmark matching `pattern`."""
    arguments = [os.path.join(BUILD, program), "--benchmark_filter=" + pattern,
                 "--benchmark_format=json"]
    if not QUICK:
        arguments += ["--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"]
    output = subprocess.run(arguments, check=True, capture_output=True, text=True).stdout
    figures = {}
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    for entry in json.loads(output)["benchmarks"]:
        if QUICK or entry.get("aggregate_name") == "median":
            figures[entry["run_name"]] = entry["cpu_time"] * scale[entry["time_unit"]]
    return figures


def startup_ms():
    probe = os.path.join(BUILD, "startup_probe")
    window, bare = [], []
    for _ in range(RUNS + 2):
        for command, into in (([probe], window), ([probe, "--bare"], bare)):
            output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
            into.append(float(output.split()[-1]))
    return statistics.median(window), statistics.median(bare)


def deflate_ms(pdf):
    """CPU milliseconds zlib takes to compress again, as Qt's PDF engine did (level 6), every
    compressed stream of `pdf`: the part of writing it that no drawing code can save."""
    with open(pdf, "rb") as file:
        document = file.read()
    streams, at = [], 0
    while (start := document.find(b"stream\n", at)) >= 0:
        end = document.find(b"endstream", start)
        packed = document[start + len(b"stream\n"):end].rstrip(b"\r\n")
        try:
            streams.append((packed, zlib.decompress(packed)))
        except zlib.error:
            pass  # not compressed
        at = end + len(b"endstream")

    def once():
        began = time.process_time()
        for packed, plain in streams:
            deflater = zlib.compressobj(6)
            if deflater.compress(plain) + deflater.flush() != packed:
                sys.exit("a stream of the report is not zlib level 6: the anchor would be wrong")
        return (time.process_time() - began) * 1000.0

    return statistics.median(once() for _ in range(SLOW_RUNS))


ROWS = []


def row(step, now, anchor, ratio, goal, met):
    ROWS.append((step, now, anchor, ratio, goal, "met" if met else "NOT met"))


def main():
    cli = os.path.join(BUILD, "mirda-cli")
    with tempfile.TemporaryDirectory() as work:
        data = os.path.join(work, "d100k.csv")
        pages = os.path.join(work, "d1k.csv")
        subprocess.run([sys.executable, os.path.join(HERE, "make-examinee-file.py"), data],
                       check=True)
        subprocess.run([sys.executable, os.path.join(HERE, "make-examinee-file.py"), pages,
                        "1000"], check=True)
        file_kb = os.path.getsize(data) / 1024.0

        window = benchmark_cpu_ms("bench_window", "BM_FieldExit|BM_PicturesFloor")
        exit_ms, floor_ms = window["BM_FieldExit"], window["BM_PicturesFloor"]
        row("field exit", "%.2f ms" % exit_ms, "%.2f ms (pictures floor)" % floor_ms,
            "%.2fx" % (exit_ms / floor_ms), "<= 1.67 ms", exit_ms <= 1000 / 60 / 10)

        started, bare = startup_ms()
        row("start-up to the painted window", "%.0f ms" % started, "%.0f ms (bare window)" % bare,
            "%.2fx" % (started / bare), "<= 1.3x", started <= 1.3 * bare)

        iconv_ms, _ = median_run(["iconv", "-f", "CP932", "-t", "UTF-8", data], RUNS)
        _, bare_kb = median_run([cli], RUNS, expected=64)  # the usage text, nothing loaded
        out = os.path.join(work, "out.csv")
        export_ms, export_kb = median_run([cli, "export", data, out, "--force"], RUNS)
        row("export, 100,000 examinees", "%.0f ms" % export_ms, "%.0f ms (iconv)" % iconv_ms,
            "%.1fx" % (export_ms / iconv_ms), "<= 2x", export_ms <= 2 * iconv_ms)
        extra_mb = (export_kb - bare_kb) / 1024.0
        row("export peak memory above bare", "%.1f MB" % extra_mb,
            "%.1f MB (the file)" % (file_kb / 1024), "%.2fx" % (extra_mb * 1024 / file_kb),
            "<= 1.5x", extra_mb * 1024 <= 1.5 * file_kb)

        score_ms, score_kb = median_run([cli, "score", data], SLOW_RUNS)
        score_mb = (score_kb - bare_kb) / 1024.0
        row("score, 100,000 examinees", "%.0f ms, %.1f MB" % (score_ms, score_mb),
            "%.0f ms (iconv)" % iconv_ms, "%.1fx, %.2fx" % (score_ms / iconv_ms,
                                                          score_mb * 1024 / file_kb),
            "<= 4x, memory <= 1.5x", score_ms <= 4 * iconv_ms and score_mb * 1024 <= 1.5 * file_kb)

        pdf = os.path.join(work, "report.pdf")
        report_ms, _ = median_run([cli, "report", pages, pdf], SLOW_RUNS)
        rate = 1000 / (report_ms / 1000)
        zlib_ms = deflate_ms(pdf)
        row("report, 1,000 pages", "%.0f pages/CPU s" % rate,
            "%.0f pages/CPU s (its deflate alone)" % (1000 / (zlib_ms / 1000)),
            "%.1fx" % (report_ms / zlib_ms), ">= 200", rate >= 200)

        core = benchmark_cpu_ms("bench_core", "BM_CommitWrite100k|BM_WriteBytesOnce100k")
        commit_ms, bytes_ms = core["BM_CommitWrite100k"], core["BM_WriteBytesOnce100k"]
        row("commit, 100,000 examinees", "%.1f ms" % commit_ms,
            "%.1f ms (bytes written once)" % bytes_ms, "%.2fx" % (commit_ms / bytes_ms), "<= 2x",
            commit_ms <= 2 * bytes_ms)

    widths = [max(len(str(r[i])) for r in ROWS + [HEADER]) for i in range(len(HEADER))]
    for line in [HEADER] + ROWS:
        print("  ".join(str(cell).ljust(width) for cell, width in zip(line, widths)))


HEADER = ("step", "now", "anchor", "ratio", "goal", "")

if __name__ == "__main__":
    main()
