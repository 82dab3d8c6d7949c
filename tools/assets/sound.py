"""Renders the recipes in sound/, sets their loudness and encodes them into resources/assets/Sounds/.

Each file is decoded again and measured; one that clips, clicks, misses its loudness or is not
exactly as long as its recipe stops the build and does not replace the shipped file.
"""

import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np
from scipy.io import wavfile

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))

from sound import catalogue, dsp  # noqa: E402

OUTPUT = ROOT / "resources" / "assets" / "Sounds"
PEAK_LIMIT = dsp.gain(-2)
LOUDNESS_TOLERANCE = 1
SILENCE = dsp.gain(-54)


def _loudness(sound, audio):
    return dsp.loudness(audio) if sound.loops else dsp.moment_loudness(audio)


def _master(sound):
    audio = sound.recipe()
    audio = audio * dsp.gain(sound.loudness - _loudness(sound, audio))
    if sound.loops:
        return audio
    audible = np.flatnonzero(np.abs(audio) > SILENCE)
    # The 3 ms of silence in front take the encoder's pre-echo, so the first sample is quiet.
    return np.pad(dsp.fade(audio[:audible[-1]], 0.0005, 0.02), (dsp.samples(0.003), 0))


def _lame(*arguments):
    subprocess.run(["lame", "--quiet", *arguments], check=True)


def _encode(audio, mp3):
    """Writes the MP3, with the header that makes it gapless, and returns what it decodes to."""
    wav = mp3.with_suffix(".wav")
    wavfile.write(wav, dsp.RATE, np.round(np.clip(audio, -1, 1) * 32767).astype(np.int16))
    _lame("-V", "3", "--resample", str(dsp.RATE / 1000), "--noreplaygain", wav, mp3)
    _lame("--decode", mp3, wav)
    return wavfile.read(wav)[1] / 32768


def _clicks(sound, audio):
    """Whether a one-shot starts or ends off zero, or a loop's seam jumps more than the sound around it."""
    if not sound.loops:
        return np.abs(audio[[0, -1]]).max() > dsp.gain(-50)
    reach = dsp.samples(0.02)
    jumps = np.abs(np.diff(np.concatenate([audio[-reach:], audio[:reach]]), axis=0))
    return jumps[reach - 1].max() > np.delete(jumps, reach - 1, axis=0).max()


def _faults(sound, master, decoded):
    checks = {
        "changes length when decoded": len(decoded) != len(master),
        "peaks too high": np.abs(decoded).max() > PEAK_LIMIT,
        "misses its loudness": not abs(_loudness(sound, decoded) - sound.loudness) <= LOUDNESS_TOLERANCE,
        "clicks": _clicks(sound, decoded),
    }
    return [fault for fault, found in checks.items() if found]


def _build_one(sound):
    master = _master(sound)
    with tempfile.TemporaryDirectory() as folder:
        mp3 = Path(folder, sound.file)
        decoded = _encode(master, mp3)
        faults = _faults(sound, master, decoded)
        if not faults:
            shutil.copyfile(mp3, OUTPUT / sound.file)
    peak = 20 * np.log10(np.abs(decoded).max())
    print(f"{sound.file:42} {len(decoded) / dsp.RATE:6.2f} s {_loudness(sound, decoded):6.1f} LUFS  peak {peak:5.1f} dB")
    return [f"{sound.file} {fault}" for fault in faults]


def build(names):
    """Builds the sounds of these records ("kSFXCash"), or all of them when none is named."""
    by_record = {sound.record: sound for sound in catalogue.SOUNDS}
    unknown = [name for name in names or () if name not in by_record]
    if unknown:
        raise SystemExit(f"no such sound record: {', '.join(unknown)}")
    OUTPUT.mkdir(parents=True, exist_ok=True)
    faults = [fault for name in names or by_record for fault in _build_one(by_record[name])]
    if faults:
        raise SystemExit("\n".join(faults))
