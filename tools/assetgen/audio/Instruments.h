#pragma once
// The melodic instruments of the score: each one a small patch of oscillators, FM, a filter,
// envelopes and vibrato, or a plucked string.
#include <cstdint>
#include <vector>

namespace assetgen::audio {

enum class Instrument {
    WarmPad,       // detuned saws behind a slow low-pass
    StringPad,     // bowed strings: saws with vibrato and a slow swell
    ChoirPad,      // vowel-like voices: filtered pulses with a breathy edge
    GlassPad,      // airy FM pad for the stranger places
    Organ,         // drawbar sines
    Flute,         // sine with breath and delayed vibrato
    Brass,         // saws with a filter that opens on each note
    SquareLead,    // hollow square lead
    Pluck,         // plucked string
    Harp,          // soft nylon-like string
    Bell,          // FM bell
    MusicBox,      // small high FM chime
    Marimba,       // wooden FM bar
    ElectricPiano, // soft FM tine
    AlienLead,     // ring-modulated, wobbling lead
    SawBass,       // filtered saw bass
    SoftBass,      // round sine and triangle bass
    PluckBass,     // plucked low string
    SubDrone,      // dark sustained drone
};

// Renders one note (pitch as a MIDI number, possibly fractional) held for heldSeconds, with its
// release tail, into a mono buffer that starts at the note's onset.
std::vector<float> renderNote(Instrument instrument, double midi, double heldSeconds, float velocity,
                              uint32_t seed);

}  // namespace assetgen::audio
