#pragma once
// A track described as a score: key, tempo, chord progression, a theme and a form, played by a
// small band (two leads, pad, bass, arpeggio, drums). renderTrack turns it into stereo audio.
#include <cstdint>
#include <string>

#include "audio/Dsp.h"
#include "audio/Instruments.h"

namespace assetgen::audio {

enum class Mode { Major, Minor, Dorian, Phrygian, Lydian, Mixolydian, HarmonicMinor, PhrygianDominant };
enum class BassStyle { Sustain, RootFifth, Pulse, Walking, Waltz };
enum class ArpStyle { None, Up, UpDown, Broken };
enum class Groove { None, Brushes, Pop, Driving, March, Tribal, Waltz, Bossa, Clicks, Jig, Ominous };

struct TrackDesc {
    const char* name;
    int tonic;          // MIDI note of the key's tonic near middle C (60)
    Mode mode;
    double bpm;
    int beatsPerBar;    // 3 or 4
    // The verse: one chord per bar, as the scale degree of its root (1 = tonic), e.g. "1 6 4 5".
    const char* chords;
    // The bridge, a contrasting progression in the same way, played by the development and the
    // interlude.
    const char* bridge;
    // The theme: "degree:beats" tokens, degree 1 the tonic, 8 the tonic an octave up, 0 the
    // seventh below; a trailing # or b raises or lowers it a semitone; "r:beats" is a rest.
    // Bar lines "|" are for the reader only. The theme repeats to fill a section.
    const char* theme;
    // Sections, one pass of a progression each: I intro (no lead, no drums; the first half of a
    // verse longer than four bars), A theme, a quiet theme (no drums, no arpeggio), B variation of
    // the theme on the second lead, C development (the theme's opening bar climbing in sequence
    // on the second lead over the bridge), D interlude (bass, arpeggio and drums alone over the
    // bridge), O two-bar ending. "+2" or "-3" moves the key up or down by that many semitones for
    // the sections after it. Every statement of the theme is varied anew, every chord coloured
    // anew each time it comes round, and layers swell in and fade out at the sections' edges.
    const char* form;
    Instrument lead;
    int leadOctave;     // octaves above the tonic for both leads
    Instrument secondLead;
    Instrument pad;
    Instrument bass;
    BassStyle bassStyle;
    Instrument arp;
    ArpStyle arpStyle;
    Groove groove;
    double reverb;      // reverb send, 0 to 1
    double room;        // reverb size, 0 to 1
    bool sevenths;      // four-note chords
    bool loops;         // the end runs seamlessly into the start
    uint32_t seed;
};

// Seconds of music the form describes, without the ending's tail.
double trackSeconds(const TrackDesc& track);

// The keys the track plays in, in order, e.g. "F lydian, G lydian".
std::string keysOf(const TrackDesc& track);

// The whole track, mastered: seamless when it loops, else with its tail and a short fade.
StereoBuffer renderTrack(const TrackDesc& track);

}  // namespace assetgen::audio
