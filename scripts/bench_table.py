#!/usr/bin/env python3
"""Prints one table from the benchmark results (Google Benchmark JSON files in the folder given):
measure, figure, reference (measured in the same run), ratio, goal, holds."""
import glob
import json
import os
import re
import sys


def load(folder):
    runs = {}
    for path in glob.glob(os.path.join(folder, "*.json")):
        name = os.path.basename(path)[: -len(".json")]
        try:
            with open(path) as f:
                runs[name] = {b["name"]: b for b in json.load(f).get("benchmarks", [])}
        except (OSError, ValueError):
            pass
    return runs


def ms(b):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
    return b["real_time"] * scale


def find(results, pattern):
    return [(n, b) for n, b in results.items() if re.fullmatch(pattern, n) and b.get("error_occurred") is not True]


def main():
    runs = load(sys.argv[1] if len(sys.argv) > 1 else "build/bench-results")
    rows = []

    def row(measure, figure, unit, reference=None, ref_text="-", goal=None, goal_text="-"):
        ratio = figure / reference if reference else None
        value = ratio if reference else figure
        holds = "-" if goal is None else ("yes" if value <= goal else "NO")
        rows.append((measure, f"{figure:.3g} {unit}", ref_text, f"{ratio:.2f}x" if ratio is not None else "-",
                     goal_text, holds))

    frames = runs.get("bench_render_frame", {})
    copy = frames.get("BM_PlainFullFrameCopy")
    if copy:
        for n, b in find(frames, r"BM_Frame60.*"):
            goal = 6 if n == "BM_Frame60AlphaLeaves" else None
            row(n[3:], ms(b), "ms", ms(copy), f"frame copy {ms(copy):.3g} ms", goal, "<= 6x" if goal else "-")

    screens = runs.get("bench_screen_frames", {})
    copy = screens.get("BM_PlainFullFrameCopy")
    if copy:
        ref = f"frame copy {ms(copy):.3g} ms"
        for n, b in sorted(find(screens, r"BM_Frame(Full|Next)/.*")):
            row(n[3:].replace("/manual_time", ""), ms(b), "ms", ms(copy), ref, 6, "<= 6x")
        # The screens on other shapes, each against a copy of a frame of its own size.
        for n, b in sorted(find(screens, r"BM_ShapeFrame(Full|Next)/.*")):
            device = n.split("/")[1]
            shape_copy = screens.get("BM_PlainFullFrameCopy/" + device)
            if shape_copy:
                row(n[3:].replace("/manual_time", ""), ms(b), "ms", ms(shape_copy),
                    f"{device} frame copy {ms(shape_copy):.3g} ms", 6, "<= 6x")
        for n, b in find(screens, r"BM_FramePinchingZoomall.*"):
            row("pinching zoomall, mean frame", b["mean_ms"], "ms", ms(copy), ref, 6, "<= 6x")
            row("pinching zoomall, longest frame", b["max_ms"], "ms", ms(copy), ref)
    dish = runs.get("bench_dish_frames", {})
    still = dish.get("BM_StillFrame")
    if still:
        ref = f"dish still frame {ms(still):.3g} ms"
        for n, b in find(dish, r"BM_PinchFrame"):
            row("dish pinch frame (stretched rasters, made in the background)", ms(b), "ms", ms(still), ref, 1.5,
                "<= 1.5x")
        for n, b in find(dish, r"BM_GlidingStripFrame"):
            row("dish item strip gliding frame", ms(b), "ms", ms(still), ref)
    for n, b in find(dish, r"BM_ContinuousPinchLongestStep.*"):
        row("3 s of pinching, longest display-thread step", b["longest_step_ms"], "ms", None, "-", 16, "<= 16 ms")
    for n, b in sorted(find(screens, r"BM_OpeningDish/.*")):
        row("opening " + n.split("/")[1] + ", longest frame", b["longest_frame_ms"], "ms", None, "-", 16,
            "<= 16 ms")
    for n, b in find(screens, r"BM_DrawnMemoryAfterTenDishes.*"):
        row("drawn memory after ten dishes", b["after_ten_dishes_MB"], "MB", b["home_MB"],
            f"home {b['home_MB']:.3g} MB", 1.25, "<= 1.25x")

    window = runs.get("bench_window_frames", {})
    for n, b in find(window, r"BM_WindowFrames.*"):
        for renderer, goal in (("software", 0.3), ("llvmpipe", 1.0)):
            row(f"window {renderer}: resting dish", b[f"{renderer}_dish_rest_cores"], "cores", None, "-", goal,
                f"<= {goal} core")
            row(f"window {renderer}: resting home", b[f"{renderer}_home_rest_cores"], "cores", None, "-", 0.01,
                "0")
            row(f"window {renderer}: home strip gliding, work per drawn frame", b[f"{renderer}_home_glide_work_ms"],
                "ms", b["frame_copy_ms"], f"frame copy {b['frame_copy_ms']:.3g} ms", 12, "<= 12x")
    for n, b in find(window, r"BM_FirstCompleteFrame.*"):
        for renderer in ("software", "llvmpipe"):
            key = f"{renderer}_home_complete_ms"
            if key in b:
                trivial = b[f"{renderer}_trivial_first_frame_ms"]
                row(f"home complete from process start ({renderer})", b[key], "ms", trivial,
                    f"trivial SDL window {trivial:.3g} ms", 1.3, "<= 1.3x")
            key = f"{renderer}_document_wait_ms"
            if key in b:
                row(f"window {renderer}: display thread's wait for the app document", b[key], "ms", None, "-", 5,
                    "<= 5 ms")

    # The compositor's rows against pixman and SDL on the same dish frames, each beside its memcpy.
    compositor = runs.get("bench_compositor", {})
    for n, b in sorted(find(compositor, r"BM_Frame/.*")):
        _, package, way = n.replace("/manual_time", "").split("/")[:3]
        row(f"compositor: {package} frame, {way}", ms(b), "ms", b["memcpy_ms"], f"memcpy {b['memcpy_ms']:.3g} ms")
    for n, b in sorted(find(compositor, r"BM_PixelsAgainstSdl/.*/pixman.*")):
        row(f"compositor: {n.split('/')[1]} frame, pixman's pixels unlike SDL's", b["differing_share"] * 100, "%")

    loads = runs.get("bench_assets_load", {})
    parse = loads.get("BM_ReadAndParse/rasterCheck:0")
    for n, b in find(loads, r"BM_LoadToCompletion.*"):
        if parse:
            row("largest package load to completion", ms(b), "ms", ms(parse), f"parse alone {ms(parse):.3g} ms", 2,
                "<= 2x")
    for n, b in find(loads, r"BM_AppDocumentAtStartUp.*"):
        row("app document read (on a worker from process start)", ms(b), "ms")
    start = runs.get("bench_start_up", {})
    for n, b in find(start, r"BM_StartUpReadingTheDocumentAhead.*"):
        row("headless host: display thread's wait for the app document", b["document_wait_ms"], "ms")
    for n, b in find(start, r"BM_StartUp.*"):
        row(n[3:].replace("/manual_time", "") + " (headless host)", ms(b), "ms")

    visits = runs.get("bench_shell_dish_visits", {})
    for n, b in find(visits, r"BM_TwoHundredVisitsMemory.*"):
        row("200 dish visits, resident growth after the first 10", b["MB_growth"], "MB", None, "-", 2, "<= 2 MB")
        if "heap_MB_growth" in b:
            row("200 dish visits, heap in use growth after the first 10", b["heap_MB_growth"], "MB")
    alone = visits.get("BM_LoadPackageAlone")
    for n, b in find(visits, r"BM_OpenDishThroughTheApp.*"):
        if alone:
            row("opening a dish through the app", ms(b), "ms", ms(alone), f"package load {ms(alone):.3g} ms")

    header = ("measure", "figure", "reference", "ratio", "goal", "holds")
    widths = [max(len(r[i]) for r in rows + [header]) for i in range(len(header))]
    for r in [header, tuple("-" * w for w in widths)] + rows:
        print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())
    return 0


if __name__ == "__main__":
    sys.exit(main())
