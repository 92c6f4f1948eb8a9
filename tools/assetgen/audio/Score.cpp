/*
 * Turns a track description into finished stereo audio: form, chords and theme are parsed from
 * text, written out as note and drum events timed in beats, rendered into a dry and a reverb-send
 * buffer, then mixed and mastered. renderTrack drives this, running Arranger::arrange once and
 * reading the event lists it leaves in its public members. trackSeconds and the arranger both take
 * section lengths from sectionBars, so buffer and events agree on where the music ends. Within a
 * section the chords are written before the melody, because melody notes are fitted to the chords
 * stored in barChords_.
 */
#include "audio/Score.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "audio/Drums.h"
#include "audio/Master.h"

namespace assetgen::audio {

namespace {

// arrange pads barChords_ by exactly one bar after the ending's single chord, so a change of this
// number needs a matching change there.
constexpr int kEndingBars = 2;
constexpr double kTailSeconds = 4.0;      // releases and reverb after the last bar
constexpr double kLoopTailSeconds = 6.0;  // folded onto the start of a looping track
constexpr double kTargetLoudness = -16.0;  // LUFS, as measured by integratedLoudness

// The development and the interlude play the bridge, every other section the verse.
bool playsBridge(char section) { return section == 'C' || section == 'D'; }

// Bars a section spans: the ending is short, an intro over a long progression plays its first half.
int sectionBars(char section, int verseBars, int bridgeBars) {
    // Both trackSeconds and arrange count bars through here. A verse of 8 chords gives an intro of
    // 4 bars, while a verse of 4 is played whole.
    if (section == 'O') return kEndingBars;
    if (section == '+' || section == '-' || std::isdigit(static_cast<unsigned char>(section)) != 0) return 0;
    if (section == 'I' && verseBars > 4) return verseBars / 2;
    return playsBridge(section) ? bridgeBars : verseBars;
}

// Reads a key change of a form ("+2", "-3") at c into its semitones and leaves c on its last
// character; false when c is a section.
bool readKeyChange(const char*& c, int& semitones) {
    if (*c != '+' && *c != '-') return false;
    char* after = nullptr;
    const long amount = std::strtol(c + 1, &after, 10);
    semitones = static_cast<int>(*c == '+' ? amount : -amount);
    // Stops one short of the first unread character because the callers' loops step on by one
    // themselves. For "+12B", c ends on the 2 and the next turn reads B.
    c = after - 1;
    return true;
}

struct Section {
    char kind;
    int shift;  // semitones the key has moved by
};

// Key changes add up and apply to the sections after them: "AB+2A-2O" gives A and B at 0, A at 2
// and O back at 0. A key change makes no section of its own.
std::vector<Section> parseForm(const char* form) {
    std::vector<Section> sections;
    int shift = 0;
    for (const char* c = form; *c != '\0'; ++c) {
        int semitones = 0;
        if (readKeyChange(c, semitones)) {
            shift += semitones;
        } else {
            sections.push_back({*c, shift});
        }
    }
    return sections;
}

// Division rounding down, for a positive b. The built-in operators round towards zero, which would
// break scale steps below the tonic: floorDiv(-1, 7) is -1 and floorMod(-1, 7) is 6, the seventh
// step of the octave below.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int floorMod(int a, int b) { return a - b * floorDiv(a, b); }

// The rows are indexed by the numeric value of Mode, as is kModeNames in keysOf, so the enum and
// both tables must keep the same order.
const std::array<int, 7>& intervalsOf(Mode mode) {
    static const std::array<std::array<int, 7>, 8> table = {{
        {0, 2, 4, 5, 7, 9, 11},  // major
        {0, 2, 3, 5, 7, 8, 10},  // natural minor
        {0, 2, 3, 5, 7, 9, 10},  // dorian
        {0, 1, 3, 5, 7, 8, 10},  // phrygian
        {0, 2, 4, 6, 7, 9, 11},  // lydian
        {0, 2, 4, 5, 7, 9, 10},  // mixolydian
        {0, 2, 3, 5, 7, 8, 11},  // harmonic minor
        {0, 1, 4, 5, 7, 8, 10},  // phrygian dominant
    }};
    return table[static_cast<size_t>(mode)];
}

// Semitones above the tonic of a scale step counted from 0 (any whole number, any octave).
int semitonesOf(Mode mode, int step) { return 12 * floorDiv(step, 7) + intervalsOf(mode)[floorMod(step, 7)]; }

struct ThemeNote {
    bool rest;
    int step;        // 0-based scale step
    int accidental;  // semitones
    double beats;
};

// A token is a pitch, a colon and a length in beats, and bar lines are only for the reader.
// "5#:1.5" becomes step 4 with accidental 1 for 1.5 beats, and "r:2" a rest of 2 beats. Steps are
// written from 1 and stored from 0.
std::vector<ThemeNote> parseTheme(const char* text) {
    std::vector<ThemeNote> notes;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        if (token == "|") continue;
        const size_t colon = token.find(':');
        std::string pitch = token.substr(0, colon);
        const double beats = std::atof(token.c_str() + colon + 1);
        if (pitch == "r") {
            notes.push_back({true, 0, 0, beats});
            continue;
        }
        int accidental = 0;
        if (pitch.back() == '#') accidental = 1;
        if (pitch.back() == 'b') accidental = -1;
        if (accidental != 0) pitch.pop_back();
        notes.push_back({false, std::atoi(pitch.c_str()) - 1, accidental, beats});
    }
    return notes;
}

// Degrees are written from 1 and stored from 0, so "1 5 6 4" gives 0, 4, 5, 3. Reading stops at
// the first thing that is not a whole number, and empty text gives no chords and so no bars.
std::vector<int> parseChords(const char* text) {
    std::vector<int> roots;
    std::istringstream in(text);
    int degree = 0;
    while (in >> degree) roots.push_back(degree - 1);
    return roots;
}

// Times are in beats from the start of the track, and renderNotes turns them into seconds and
// frames. The pitch is already absolute here, with key changes and octave included.
struct NoteEvent {
    double beat;
    double beats;
    double midi;
    float velocity;
    float pan;
};

struct DrumEvent {
    double beat;
    Drum drum;
    float velocity;
};

struct DrumPart {
    Drum drum;
    // addDrums starts the pattern afresh in each bar and wraps it at its own length, so a pattern
    // of 12 steps fills a bar of three beats and one of 16 a bar of four.
    const char* steps;  // four steps a beat: X accent, x normal, o soft, . silent
    float gain;
};

std::vector<DrumPart> drumPartsOf(Groove groove) {
    using D = Drum;
    switch (groove) {
    case Groove::None: return {};
    case Groove::Brushes:
        return {{D::Shaker, "xoooxoooxoooxooo", 0.5f}, {D::Kick, "x.......o.......", 0.6f},
                {D::Rim, "....o.......o...", 0.5f}};
    case Groove::Pop:
        return {{D::Kick, "X.....x.X.......", 0.9f}, {D::Snare, "....X.......X...", 0.7f},
                {D::ClosedHat, "x.o.x.o.x.o.x.o.", 0.6f}};
    case Groove::Driving:
        return {{D::Kick, "X.x...X.X.x...x.", 1.0f}, {D::Snare, "....X.......X..o", 0.75f},
                {D::ClosedHat, "xoxoxoxoxoxoxoxo", 0.55f}, {D::Taiko, "X.......X.......", 0.5f}};
    case Groove::March:
        return {{D::Kick, "X.......X.......", 0.8f}, {D::Snare, "X.oox.o.X.oox.o.", 0.5f},
                {D::ClosedHat, "..o...o...o...o.", 0.4f}};
    case Groove::Tribal:
        return {{D::Taiko, "X.....x.X...x...", 0.9f}, {D::Tom, "..x...x...x..x.x", 0.6f},
                {D::Shaker, "xoxoxoxoxoxoxoxo", 0.45f}};
    case Groove::Waltz:
        return {{D::Kick, "x...........", 0.6f}, {D::Rim, "....o...o...", 0.5f}, {D::Shaker, "x.o.x.o.x.o.", 0.4f}};
    case Groove::Bossa:
        return {{D::Kick, "x..ox..ox..ox..o", 0.6f}, {D::Rim, "x..x..x...x..x..", 0.45f},
                {D::Shaker, "xoooxoooxoooxooo", 0.4f}};
    case Groove::Clicks:
        return {{D::Click, "x.xox..xo.x.x.xo", 0.6f}, {D::Rim, "....x.......x..x", 0.5f},
                {D::Kick, "X.......x.......", 0.7f}};
    case Groove::Jig:
        return {{D::Kick, "X.....x.....", 0.8f}, {D::Snare, "......X.....", 0.6f},
                {D::ClosedHat, "x.o.x.o.x.o.", 0.5f}, {D::Tom, "........x.o.", 0.4f}};
    case Groove::Ominous:
        return {{D::Taiko, "X.......X.....x.", 0.9f}, {D::LowTom, "......o.........", 0.6f},
                {D::ClosedHat, ".o.o.o.o.o.o.o.o", 0.4f}};
    }
    return {};
}

// Decides more than volume: these grooves get a crash at the start of A and B, a tom fill at the
// end of B, a snare lead-in and a crash on the ending. The others get a shaker lead-in and no
// fill.
bool isLoud(Groove groove) {
    return groove == Groove::Pop || groove == Groove::Driving || groove == Groove::March ||
           groove == Groove::Tribal || groove == Groove::Jig;
}

float stepVelocity(char c) {
    switch (c) {
    case 'X': return 1.0f;
    case 'x': return 0.75f;
    case 'o': return 0.45f;
    default: return 0.0f;
    }
}

float drumPan(Drum drum) {
    switch (drum) {
    case Drum::ClosedHat:
    case Drum::OpenHat: return 0.3f;
    case Drum::Shaker: return -0.35f;
    case Drum::Tom: return 0.25f;
    case Drum::LowTom: return -0.25f;
    case Drum::Rim:
    case Drum::Click: return -0.15f;
    default: return 0.0f;
    }
}

// The layers a section plays besides its bass and melody.
struct Layers {
    bool pad = false;
    bool arpeggio = false;
    bool drums = false;
};

Layers layersOf(char section) {
    return {section != 'D', section != 'a' && section != 'O',
            section == 'A' || section == 'B' || section == 'C' || section == 'D'};
}

// A chord is coloured anew each time it comes round: plain, with a seventh (and a ninth where the
// track plays sevenths anyway), a ninth, a suspended fourth, a sixth, a suspended second, in turn.
constexpr int kColours = 6;

// The ways a statement of the theme is varied, as bits, taken in turn so that no two statements
// of a track sound the same: ornamented (long notes turned about their upper neighbour), moved to
// the other lead an octave up, and harmonised a third below.
constexpr int kOrnamented = 1;
constexpr int kOtherVoice = 2;
// The bits combine as the variant counts from 0 to 7: variant 5, for example, is ornamented and
// harmonised but stays with its own lead.
constexpr int kHarmonised = 4;

// A swell or fade of a layer over some beats, applied to the notes that start in it.
struct Ramp {
    // The range is half open, so an event exactly at the end belongs to what follows.
    double from, to;  // beats
    float startGain, endGain;
};

template <typename Event>
void applyRamps(std::vector<Event>& events, const std::vector<Ramp>& ramps) {
    for (Event& e : events) {
        for (const Ramp& r : ramps) {
            // The small tolerance keeps an event on a bar line on the right side of it when adding
            // up beats has left a rounding error.
            if (e.beat < r.from - 1e-9 || e.beat >= r.to - 1e-9) continue;
            // The gain follows from the event's start alone and stays fixed while it sounds. In a
            // swell from 0.35 to 1 over 4 beats, a note starting on beat 2 is scaled by 0.675.
            const double x = (e.beat - r.from) / (r.to - r.from);
            e.velocity *= static_cast<float>(r.startGain + (r.endGain - r.startGain) * x);
        }
    }
}

// Writes the notes of one track, section by section.
class Arranger {
public:
    // Members are initialised in the order of their declaration, and makeVariation reads theme_,
    // so theme_ must stay declared before variation_. The track is held by reference and has to
    // outlive the arranger.
    explicit Arranger(const TrackDesc& track)
        : track_(track), verse_(parseChords(track.chords)), bridge_(parseChords(track.bridge)),
          theme_(parseTheme(track.theme)), variation_(makeVariation()), noise_(track.seed) {}

    // To be called once for an arranger: events are appended to the lists, and the counters, the
    // key shift and the stored chords are not reset.
    void arrange() {
        const std::vector<Section> sections = parseForm(track_.form);
        std::vector<Ramp> padRamps, arpeggioRamps, drumRamps;
        double beat = 0.0;
        for (size_t index = 0; index < sections.size(); ++index) {
            const char section = sections[index].kind;
            // Pad chords are compared as scale steps, which do not change with the key. Without
            // the clearing, the same chord after a key change would just prolong the notes of the
            // old key.
            if (sections[index].shift != shift_) {
                shift_ = sections[index].shift;
                lastPadChord_.clear();  // the next chord is struck anew in the new key
            }
            const bool ending = section == 'O';
            const Layers layers = layersOf(section);
            // The neighbours' layers tell which ones enter or leave here. At either end of the
            // form the missing neighbour counts as playing nothing.
            const Layers before = index > 0 ? layersOf(sections[index - 1].kind) : Layers{};
            const Layers after = index + 1 < sections.size() ? layersOf(sections[index + 1].kind) : Layers{};
            const std::vector<int>& progression = playsBridge(section) ? bridge_ : verse_;
            const int length = static_cast<int>(progression.size());
            const int bars = sectionBars(section, static_cast<int>(verse_.size()), static_cast<int>(bridge_.size()));
            const double sectionStart = beat;
            // Counted by root so that a chord that returns gets the next colour. In the fourth
            // section, where statement_ is 3, a root first comes with a suspended fourth and the
            // second time with a sixth.
            std::array<int, 7> occurrences{};  // of each root in this section so far
            for (int bar = 0; bar < bars; ++bar) {
                if (ending && bar > 0) break;  // the ending is one held chord
                const int root = ending ? 0 : reharmonised(progression[bar % length], bar, bars, section);
                const int nextRoot = ending ? verse_.front() : progression[(bar + 1) % length];
                const int colour = ending ? 0 : (statement_ + occurrences[floorMod(root, 7)]++) % kColours;
                const std::vector<int> chord = chordSteps(root, colour);
                const bool lastBarOfVariation = section == 'B' && bar == bars - 1;
                // Stored in the coloured form, so the melody is later fitted to the chord that
                // really sounds, suspensions and sevenths included.
                barChords_.push_back(chord);
                // After a section without the pad, an equal chord must be struck again. Prolonging
                // the last pad notes would stretch notes that ended before the gap.
                if (!layers.pad) lastPadChord_.clear();
                if (layers.pad) addPad(beat, chord, section);
                addBass(beat, root, nextRoot, section);
                if (layers.arpeggio) addArpeggio(beat, chord);
                if (layers.drums) addDrums(beat, lastBarOfVariation);
                if (ending) addEnding(beat);
                beat += track_.beatsPerBar;
            }
            // The loop leaves the ending after one bar, so its second bar gets an entry here.
            // chordAt counts on one entry for each bar from the start of the track.
            if (ending) barChords_.push_back(chordSteps(0, 0));
            // Set from the section's start because the ending advances by one bar in the loop but
            // spans two.
            beat = sectionStart + bars * track_.beatsPerBar;
            // Layers that come in swell over the first bar, layers that stop fade over the last;
            // drums that come in are led in by a run.
            const double firstBarEnd = sectionStart + track_.beatsPerBar;
            const double lastBarStart = beat - track_.beatsPerBar;
            auto ramp = [&](std::vector<Ramp>& ramps, bool plays, bool playedBefore, bool playsAfter) {
                // With fewer than two bars, the swell and the fade would fall on the same bar.
                if (!plays || bars < 2) return;
                // The first section starts at full level, having nothing to swell out of.
                if (!playedBefore && index > 0) ramps.push_back({sectionStart, firstBarEnd, 0.35f, 1.0f});
                // The ending has no fade here, as its held notes are left to die away by
                // themselves.
                if (!playsAfter && !ending) ramps.push_back({lastBarStart, beat, 1.0f, 0.4f});
            };
            ramp(padRamps, layers.pad, before.pad, after.pad);
            ramp(arpeggioRamps, layers.arpeggio, before.arpeggio, after.arpeggio);
            ramp(drumRamps, layers.drums, before.drums, after.drums);
            // The hits go into the last bar of this section, which has no drums and hence no drum
            // ramp, so their own rise in velocity is kept.
            if (after.drums && !layers.drums && !ending && bars > 0) addLeadIn(lastBarStart);
            if ((section == 'A' || section == 'B') && isLoud(track_.groove)) {
                drums_.push_back({sectionStart, Drum::Crash, 0.7f});
            }
            // Written only after the bar loop, because fitToChord needs the chords of the whole
            // section.
            if (section == 'A' || section == 'a') {
                addStatements(false, theme_, sectionStart, beat, section == 'a' ? 0.72f : 0.85f);
            }
            if (section == 'B') addStatements(true, variation_, sectionStart, beat, 0.85f);
            if (section == 'C') addMelody(secondLead, sequence(bars), true, sectionStart, beat, 0.8f);
            // Counts sections of every kind. It shifts the chord colours and picks which bars
            // reharmonised changes in the next section.
            ++statement_;
        }
        // Ramps are applied at the end, over complete lists. They hold beats of the whole track,
        // and each lies within its own section, so events elsewhere are not touched.
        applyRamps(pad, padRamps);
        applyRamps(arpeggio, arpeggioRamps);
        applyRamps(drums_, drumRamps);
    }

    std::vector<NoteEvent> lead, secondLead, pad, bass, arpeggio;
    std::vector<DrumEvent> drums_;

private:
    int beatsPerBar() const { return track_.beatsPerBar; }

    std::vector<int> chordSteps(int root, int colour) const {
        // Every other scale step makes a chord of thirds that follows the mode by itself. Root 4
        // gives 4, 6, 8, which in C major is G, B, D. Steps may pass 6 or fall below 0, as
        // semitonesOf handles other octaves.
        std::vector<int> steps = {root, root + 2, root + 4};
        switch (colour) {
        case 1:
            steps.push_back(root + 6);
            if (track_.sevenths) steps.push_back(root + 8);
            break;
        case 2: steps.push_back(root + 8); break;
        // A suspension replaces the third rather than joining it, so that the two do not rub
        // against each other.
        case 3: steps[1] = root + 3; break;
        case 4: steps.push_back(root + 5); break;
        case 5: steps[1] = root + 1; break;
        default: break;
        }
        // Colour 1 has its seventh already, and a second one would double that note in the pad and
        // the arpeggio.
        if (track_.sevenths && colour != 1) steps.push_back(root + 6);
        return steps;
    }

    const std::vector<int>& chordAt(double beat) const {
        // In bars of four beats, beat 9.5 falls in bar 2, counted from 0. A beat past the last
        // arranged bar takes the last chord.
        const auto bar = static_cast<size_t>(beat / beatsPerBar());
        return barChords_.at(std::min(bar, barChords_.size() - 1));
    }

    // Later passes of the verse put the relative chord (a third below) in some bars, in turn: the
    // odd ones, every fourth from the third, every fourth from the second; never in a section's
    // first or last bar.
    int reharmonised(int root, int bar, int bars, char section) const {
        if (section == 'I' || section == 'O' || playsBridge(section) || bar == 0 || bar == bars - 1) return root;
        // In a section of 8 bars counted from 0, pass 1 changes bars 1, 3 and 5, pass 2 bars 2 and
        // 6, and pass 3 bars 1 and 5. Pass 0 leaves the progression as written.
        const int pass = statement_ % 4;
        const bool substituted = (pass == 1 && bar % 2 == 1) || (pass == 2 && bar % 4 == 2) || (pass == 3 && bar % 4 == 1);
        // Root 0 becomes -2, the sixth degree in the octave below. The callers bring it back into
        // range with floorMod and placed.
        return substituted ? root - 2 : root;
    }

    // The tonic of the key the music is in at the moment, after its key changes.
    int tonic() const { return track_.tonic + shift_; }

    // A pitch class placed in the octave window that starts at `low` semitones from the tonic.
    int placed(int semitones, int low) const { return tonic() + low + floorMod(semitones - low, 12); }

    void addPad(double beat, const std::vector<int>& chord, char section) {
        const bool sameAsBefore = !pad.empty() && lastPadChord_ == chord && section != 'O';
        lastPadChord_ = chord;
        const double length = section == 'O' ? kEndingBars * beatsPerBar() : beatsPerBar();
        if (sameAsBefore) {
            // Equal chords have equal sizes and only this method adds to pad, so the last
            // chord.size() entries are the notes still sounding. They are lengthened instead of
            // struck again.
            for (size_t i = 0; i < chord.size(); ++i) pad[pad.size() - 1 - i].beats += length;
            return;
        }
        const float velocity = section == 'a' ? 0.6f : 0.72f;
        for (size_t i = 0; i < chord.size(); ++i) {
            // The tones are folded into the octave from 7 semitones below the tonic to 4 above.
            // Successive chords thus stay in one narrow range instead of jumping with their roots.
            const int midi = placed(semitonesOf(track_.mode, chord[i]), -7);
            // Spreads the tones evenly from left to right: three of them sit at -0.6, 0 and 0.6.
            const float pan = -0.6f + 1.2f * static_cast<float>(i) / std::max<size_t>(1, chord.size() - 1);
            pad.push_back({beat, length, static_cast<double>(midi), velocity, pan});
        }
    }

    void addBass(double beat, int root, int nextRoot, char section) {
        // The bass tones share one octave, from 29 to 18 semitones below the tonic, so a fifth may
        // lie under its root. In a major key the tonic lands at -24 and its fifth at -29.
        const int rootMidi = placed(semitonesOf(track_.mode, root), -29);
        const int fifthMidi = placed(semitonesOf(track_.mode, root + 4), -29);
        const int thirdMidi = placed(semitonesOf(track_.mode, root + 2), -29);
        const int nextMidi = placed(semitonesOf(track_.mode, nextRoot), -29);
        const double bar = beatsPerBar();
        // Takes times relative to the start of the bar.
        auto note = [&](double at, double beats, int midi, float velocity) {
            bass.push_back({beat + at, beats, static_cast<double>(midi), velocity, 0.0f});
        };
        if (section == 'O') {
            note(0, kEndingBars * bar, rootMidi, 0.8f);
            return;
        }
        // The intro and the quiet a section hold the root whatever the track's style.
        const BassStyle style = section == 'I' || section == 'a' ? BassStyle::Sustain : track_.bassStyle;
        switch (style) {
        case BassStyle::Sustain: note(0, bar, rootMidi, 0.8f); break;
        case BassStyle::RootFifth:
            note(0, bar / 2, rootMidi, 0.85f);
            note(bar / 2, bar / 2, fifthMidi, 0.7f);
            break;
        case BassStyle::Pulse:
            // Eighth notes with the stronger ones on the beat. The eighth of them leaps an octave
            // up, which a bar of three beats, having only six, does not reach.
            for (int i = 0; i < beatsPerBar() * 2; ++i) note(i * 0.5, 0.45, rootMidi + (i == 7 ? 12 : 0), i % 2 ? 0.6f : 0.85f);
            break;
        case BassStyle::Walking: {
            // A semitone from the next root, on the side the line comes from: going from 36 to 41
            // it is 40, going from 41 to 36 it is 37. A repeated root is approached from above.
            const int approach = nextMidi + (nextMidi > rootMidi ? -1 : 1);
            const std::array<int, 4> line = {rootMidi, thirdMidi, fifthMidi, approach};
            // The approach note comes on the fourth beat and stays for any beats after it. A bar
            // of three beats ends on the fifth instead.
            for (int i = 0; i < beatsPerBar(); ++i) note(i, 0.95, line[std::min(i, 3)], i == 0 ? 0.85f : 0.7f);
            break;
        }
        case BassStyle::Waltz:
            note(0, 1.5, rootMidi, 0.85f);
            note(bar - 1, 1.0, fifthMidi, 0.6f);
            break;
        }
    }

    void addArpeggio(double beat, const std::vector<int>& chord) {
        if (track_.arpStyle == ArpStyle::None) return;
        std::vector<int> tones;
        // The tones are folded into the octave above the tonic, then sorted, since folding can put
        // a higher chord step below the root.
        for (int step : chord) tones.push_back(placed(semitonesOf(track_.mode, step), 0));
        std::sort(tones.begin(), tones.end());
        // The tones lie within one octave, so the lowest one raised by 12 is above all the others
        // and the list stays sorted. With a triad it has four entries.
        tones.push_back(tones.front() + 12);
        std::vector<int> order;
        double stepBeats = 0.5;
        switch (track_.arpStyle) {
        case ArpStyle::None: return;
        case ArpStyle::Up:
            for (size_t i = 0; i < tones.size(); ++i) order.push_back(static_cast<int>(i));
            break;
        case ArpStyle::UpDown:
            stepBeats = 0.25;
            for (size_t i = 0; i < tones.size(); ++i) order.push_back(static_cast<int>(i));
            // Leaves out the top and bottom notes, which would otherwise sound twice in a row at
            // the turns. Four tones give the order 0, 1, 2, 3, 2, 1.
            for (size_t i = tones.size() - 2; i > 0; --i) order.push_back(static_cast<int>(i));
            break;
        case ArpStyle::Broken: order = {0, 2, static_cast<int>(tones.size()) - 1, 1}; break;
        }
        const int count = static_cast<int>(beatsPerBar() / stepBeats);
        // The order repeats until the bar is full and is cut off there, so each bar starts from
        // the first note of the figure again.
        for (int i = 0; i < count; ++i) {
            const int midi = tones[order[i % order.size()]];
            // noise_ is shared with addDrums and addMelody, so the velocities depend on the order
            // in which the parts are written.
            const float velocity = (i % 2 == 0 ? 0.7f : 0.55f) + 0.05f * noise_.white();
            arpeggio.push_back({beat + i * stepBeats, stepBeats * 0.9, static_cast<double>(midi), velocity,
                                i % 2 == 0 ? 0.35f : -0.2f});
        }
    }

    void addDrums(double beat, bool fill) {
        const int steps = beatsPerBar() * 4;
        for (const DrumPart& part : drumPartsOf(track_.groove)) {
            const int patternLength = static_cast<int>(std::string(part.steps).size());
            for (int i = 0; i < steps; ++i) {
                // Clears the second half of the bar for the tom run below. Quiet grooves have no
                // run and play their pattern through.
                if (fill && i >= steps / 2 && isLoud(track_.groove)) continue;
                const float velocity = stepVelocity(part.steps[i % patternLength]);
                if (velocity > 0.0f) {
                    drums_.push_back({beat + i * 0.25, part.drum, velocity * part.gain * (0.95f + 0.05f * noise_.white())});
                }
            }
        }
        if (fill && isLoud(track_.groove)) {
            // A tom run down into the next section over the second half of the bar.
            const std::array<Drum, 4> run = {Drum::Tom, Drum::Tom, Drum::LowTom, Drum::LowTom};
            const double half = beatsPerBar() / 2.0;
            // In a bar of four beats the toms fall on beats 2, 2.5, 3 and 3.5, counted from 0.
            for (int i = 0; i < 4; ++i) drums_.push_back({beat + half + i * half / 4, run[i], 0.75f});
        }
    }

    void addEnding(double beat) {
        const int tonicMidi = tonic() + 12 * track_.leadOctave;
        // Stops half a beat before the ending does: 7.5 beats in bars of four.
        lead.push_back({beat, kEndingBars * beatsPerBar() - 0.5, static_cast<double>(tonicMidi), 0.7f, 0.0f});
        if (track_.groove != Groove::None) drums_.push_back({beat, isLoud(track_.groove) ? Drum::Crash : Drum::Kick, 0.6f});
    }

    // Leads the drums in: soft hits rising over the second half of the bar before they enter.
    void addLeadIn(double barStart) {
        if (track_.groove == Groove::None) return;
        const Drum drum = isLoud(track_.groove) ? Drum::Snare : Drum::Shaker;
        // Sixteenths filling half a bar. In four beats there are 8, starting at 2 and rising in
        // velocity from 0.15 to about 0.54.
        const int steps = beatsPerBar() * 2;
        for (int i = 0; i < steps; ++i) {
            const double at = barStart + beatsPerBar() / 2.0 + i * 0.25;
            drums_.push_back({at, drum, 0.15f + 0.45f * static_cast<float>(i) / steps});
        }
    }

    // The theme turned upside down about its first note and lifted a third, its long notes
    // moved onto the chord: recognisably the same tune, heard anew.
    std::vector<ThemeNote> makeVariation() const {
        std::vector<ThemeNote> notes = theme_;
        // Leading rests are skipped to find the note to mirror about. A theme of rests alone comes
        // back unchanged.
        int first = 0;
        for (const ThemeNote& n : theme_) {
            if (!n.rest) {
                first = n.step;
                break;
            }
        }
        for (ThemeNote& n : notes) {
            if (n.rest) continue;
            // Steps 0, 2, 4 become 2, 0, -2. Results outside -2 to 11 are then moved by whole
            // octaves of 7 steps, which keeps the note's name. Accidentals are dropped, as they
            // belonged to the unmirrored steps.
            n.step = first + 2 - (n.step - first);
            n.accidental = 0;
            while (n.step > 11) n.step -= 7;
            while (n.step < -2) n.step += 7;
        }
        return notes;
    }

    // Moves a note onto the nearest tone of the chord under it when it would rub a semitone
    // against that chord.
    int fitToChord(int step, double beat, bool force) const {
        const std::vector<int>& tones = chordAt(beat);
        auto isChordTone = [&](int s) {
            for (int t : tones) {
                // Octaves do not matter here: steps 7 apart are the same note of the scale.
                if (floorMod(s - t, 7) == 0) return true;
            }
            return false;
        };
        auto clashes = [&](int s) {
            const int pitch = semitonesOf(track_.mode, s);
            for (int t : tones) {
                const int interval = floorMod(pitch - semitonesOf(track_.mode, t), 12);
                // Intervals are taken within the octave, so 1 and 11 are a semitone above or below
                // a chord tone, in whatever octave.
                if (interval == 1 || interval == 11) return true;
            }
            return false;
        };
        // A forced note, as in the variation, must end up on a chord tone. Otherwise a note
        // outside the chord may stay as long as it does not clash.
        if (isChordTone(step) || (!force && !clashes(step))) return step;
        // The nearest chord tone wins, the lower one on a tie. Over C, E, G in C major, an F is a
        // semitone from E and, if it clashes, moves down to it.
        for (int distance = 1; distance <= 3; ++distance) {
            if (isChordTone(step - distance)) return step - distance;
            if (isChordTone(step + distance)) return step + distance;
        }
        return step;
    }

    // The development: the theme's first bar, sequenced one scale step higher each bar over four bars.
    std::vector<ThemeNote> sequence(int bars) const {
        std::vector<ThemeNote> motif;
        double beats = 0.0;
        for (const ThemeNote& n : theme_) {
            if (beats >= beatsPerBar() - 1e-9) break;
            motif.push_back(n);
            // Cuts a note that crosses the bar line, and a short theme is filled up with a rest
            // below. The motif is exactly one bar long, so each repeat starts with its bar.
            motif.back().beats = std::min(n.beats, beatsPerBar() - beats);
            beats += motif.back().beats;
        }
        if (beats < beatsPerBar() - 1e-9) motif.push_back({true, 0, 0, beatsPerBar() - beats});
        std::vector<ThemeNote> notes;
        for (int bar = 0; bar < bars; ++bar) {
            for (ThemeNote n : motif) {
                // The rise is 0, 1, 2, 3 steps and starts again at 0 in the fifth bar.
                n.step += bar % 4;
                notes.push_back(n);
            }
        }
        return notes;
    }

    // Long notes turned about their upper neighbour at their end.
    static std::vector<ThemeNote> ornamented(const std::vector<ThemeNote>& melody) {
        std::vector<ThemeNote> notes;
        for (const ThemeNote& n : melody) {
            // The turn takes a whole beat, so shorter notes would keep too little of themselves. A
            // note of 1.5 beats becomes three of 0.5, and the total never changes, which
            // addStatements relies on when it spaces statements by the plain melody's length.
            if (n.rest || n.beats < 1.5) {
                notes.push_back(n);
                continue;
            }
            notes.push_back({false, n.step, n.accidental, n.beats - 1.0});
            notes.push_back({false, n.step + 1, 0, 0.5});
            notes.push_back({false, n.step, n.accidental, 0.5});
        }
        return notes;
    }

    // Works on its own copy, so theme_ and variation_ stay as they were. Seven steps are an
    // octave, and -2 a third down within the scale.
    static std::vector<ThemeNote> moved(std::vector<ThemeNote> melody, int steps) {
        for (ThemeNote& n : melody) n.step += steps;
        return melody;
    }

    double lengthOf(const std::vector<ThemeNote>& melody) const {
        double beats = 0.0;
        for (const ThemeNote& n : melody) beats += n.beats;
        return beats;
    }

    // States a melody over and over from start to end, each statement varied anew: the main lead
    // plays the theme, the second lead its variation.
    void addStatements(bool isVariation, const std::vector<ThemeNote>& melody, double start, double end,
                       float velocity) {
        const double length = lengthOf(melody);
        // A melody without length would keep the loop below from moving on.
        if (length <= 0.0) return;
        for (double at = start; at < end - 1e-9; at += length) {
            // The count runs on across sections and is shared by theme and variation, so a
            // returning section continues the cycle instead of repeating its first statement.
            const int variant = themeStatement_++ % 8;
            std::vector<ThemeNote> notes = (variant & kOrnamented) != 0 ? ornamented(melody) : melody;
            const bool other = (variant & kOtherVoice) != 0;
            // Theme and variation each have a lead of their own, and kOtherVoice swaps them. The
            // harmony then takes whichever lead is left, so the two lines do not share an
            // instrument slot.
            std::vector<NoteEvent>& voice = isVariation != other ? secondLead : lead;
            std::vector<NoteEvent>& harmony = &voice == &lead ? secondLead : lead;
            if (other && track_.leadOctave == 0) notes = moved(notes, 7);
            // Cuts the last statement when the section is not a whole number of melody lengths.
            const double until = std::min(end, at + length);
            addMelody(voice, notes, isVariation, at, until, velocity);
            // The harmony is not forced onto chord tones: only its clashing long notes move, so it
            // stays mostly parallel to the tune.
            if ((variant & kHarmonised) != 0) addMelody(harmony, moved(notes, -2), false, at, until, 0.6f * velocity);
        }
    }

    void addMelody(std::vector<NoteEvent>& voice, const std::vector<ThemeNote>& melody, bool isVariation, double start,
                   double end, float baseVelocity) {
        if (melody.empty()) return;
        double beat = start;
        const double secondsPerBeat = 60.0 / track_.bpm;
        // Goes round the melody until the span is filled. The caller must pass a melody of
        // positive total length, or beat would never reach the end.
        for (size_t i = 0; beat < end - 1e-9; i = (i + 1) % melody.size()) {
            const ThemeNote& note = melody[i];
            const double beats = std::min(note.beats, end - beat);
            if (!note.rest) {
                const bool onBeat = std::fabs(beat - std::round(beat)) < 1e-6;
                const bool longNote = note.beats >= 0.75;
                int step = note.step;
                // Only notes that are both long and on a beat are fitted. Short and offbeat ones
                // pass too quickly to clash and keep the shape of the tune.
                if (onBeat && longNote) step = fitToChord(step, beat, isVariation);
                // An accidental belongs to the written step, so a note moved to a chord tone loses
                // it.
                const int accidental = step == note.step ? note.accidental : 0;
                const double midi = tonic() + 12 * track_.leadOctave + semitonesOf(track_.mode, step) + accidental;
                // Measured from the start of this statement, not of the track.
                const bool downbeat = std::fabs(std::fmod(beat - start, beatsPerBar())) < 1e-6;
                const float velocity = baseVelocity + (downbeat ? 0.1f : 0.0f) + 0.04f * noise_.white();
                // Short notes are played a little detached; long ones nearly legato.
                const double held = beats - std::min(0.12, 0.08 / secondsPerBeat);
                // The gap before the next note is 80 ms but at most 0.12 beats: 0.08 beats at 60
                // bpm, and the full 0.12 at 120, where 80 ms would be 0.16. However short the
                // note, it is held for at least 0.1 beats.
                voice.push_back({beat, std::max(0.1, held), midi, velocity, &voice == &lead ? 0.05f : -0.1f});
            }
            beat += note.beats;
        }
    }

    const TrackDesc& track_;
    std::vector<int> verse_;
    std::vector<int> bridge_;
    std::vector<ThemeNote> theme_;
    std::vector<ThemeNote> variation_;
    Noise noise_;
    std::vector<std::vector<int>> barChords_;  // the chord of every bar arranged so far, as scale steps
    int shift_ = 0;                            // semitones the key has moved by
    std::vector<int> lastPadChord_;
    int statement_ = 0;       // sections arranged so far
    int themeStatement_ = 0;  // statements of the theme or its variation so far
};

// Two buffers of the same length: dry goes straight into the mix, while send gathers what is fed
// to the reverb.
struct Bus {
    explicit Bus(long frames) : dry(frames), send(frames) {}
    StereoBuffer dry;
    StereoBuffer send;
};

// Gives each event its own seed from track, layer and position, so a track renders the same every
// time while repeated notes may still differ. Inserting an event reseeds only the later ones of
// its layer.
uint32_t eventSeed(uint32_t trackSeed, uint32_t layer, size_t index) {
    uint32_t h = trackSeed * 2654435761u ^ (layer + 1) * 40503u ^ static_cast<uint32_t>(index) * 2246822519u;
    h ^= h >> 15;
    return h * 2654435761u + 1;
}

void renderNotes(const std::vector<NoteEvent>& events, Instrument instrument, float gain, float send,
                 double secondsPerBeat, uint32_t seed, uint32_t layer, Bus& bus) {
    for (size_t i = 0; i < events.size(); ++i) {
        const NoteEvent& e = events[i];
        const std::vector<float> note =
            renderNote(instrument, e.midi, e.beats * secondsPerBeat, e.velocity, eventSeed(seed, layer, i));
        // Computed from the absolute beat, so rounding to whole frames does not add up over the
        // track.
        const long offset = std::lround(e.beat * secondsPerBeat * kSampleRate);
        bus.dry.addMono(note, offset, gain, e.pan);
        if (send > 0.0f) bus.send.addMono(note, offset, gain * send, e.pan);
    }
}

void renderDrums(const std::vector<DrumEvent>& events, float gain, float send, double secondsPerBeat,
                 uint32_t seed, Bus& bus) {
    for (size_t i = 0; i < events.size(); ++i) {
        const DrumEvent& e = events[i];
        // Layer 9 keeps the drums' seeds apart from the note layers, which renderTrack numbers 0
        // to 4.
        const std::vector<float> hit = renderDrum(e.drum, e.velocity, eventSeed(seed, 9, i));
        const long offset = std::lround(e.beat * secondsPerBeat * kSampleRate);
        bus.dry.addMono(hit, offset, gain, drumPan(e.drum));
        bus.send.addMono(hit, offset, gain * send, drumPan(e.drum));
    }
}

}  // namespace

// The length of the music without its tail, which for a looping track is the loop length. Ten bars
// of four beats at 120 bpm give 20 seconds.
double trackSeconds(const TrackDesc& track) {
    const auto verseBars = static_cast<int>(parseChords(track.chords).size());
    const auto bridgeBars = static_cast<int>(parseChords(track.bridge).size());
    int totalBars = 0;
    for (const Section& section : parseForm(track.form)) totalBars += sectionBars(section.kind, verseBars, bridgeBars);
    return totalBars * track.beatsPerBar * 60.0 / track.bpm;
}

std::string keysOf(const TrackDesc& track) {
    static const char* const kNoteNames[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    static const char* const kModeNames[] = {"major",  "minor",      "dorian",         "phrygian",
                                             "lydian", "mixolydian", "harmonic minor", "phrygian dominant"};
    std::string keys;
    int tonic = track.tonic;
    auto addKey = [&] {
        const std::string key =
            std::string(kNoteNames[floorMod(tonic, 12)]) + " " + kModeNames[static_cast<int>(track.mode)];
        // Skips a key equal to the one just listed, as after a change by an octave. A return to an
        // earlier key is listed again: "A+2B-2A" from C major gives "C major, D major, C major".
        if (keys.size() >= key.size() && keys.compare(keys.size() - key.size(), key.size(), key) == 0) return;
        keys += (keys.empty() ? "" : ", ") + key;
    };
    addKey();
    for (const char* c = track.form; *c != '\0'; ++c) {
        int semitones = 0;
        if (!readKeyChange(c, semitones)) continue;
        tonic += semitones;
        addKey();
    }
    return keys;
}

StereoBuffer renderTrack(const TrackDesc& track) {
    Arranger arranger(track);
    arranger.arrange();
    const double secondsPerBeat = 60.0 / track.bpm;
    const long musicFrames = std::lround(trackSeconds(track) * kSampleRate);
    const double tail = track.loops ? kLoopTailSeconds : kTailSeconds;
    // The extra tail holds the releases and the reverb that ring on after the last bar.
    Bus bus(musicFrames + static_cast<long>(tail * kSampleRate));
    const auto send = static_cast<float>(track.reverb);
    renderNotes(arranger.pad, track.pad, 0.5f, send, secondsPerBeat, track.seed, 0, bus);
    // The bass sends little to the reverb, which would blur its low notes.
    renderNotes(arranger.bass, track.bass, 0.75f, 0.15f * send, secondsPerBeat, track.seed, 1, bus);
    renderNotes(arranger.arpeggio, track.arp, 0.32f, 0.8f * send, secondsPerBeat, track.seed, 2, bus);
    renderNotes(arranger.lead, track.lead, 0.7f, send, secondsPerBeat, track.seed, 3, bus);
    renderNotes(arranger.secondLead, track.secondLead, 0.7f, send, secondsPerBeat, track.seed, 4, bus);
    renderDrums(arranger.drums_, 0.75f, 0.35f * send, secondsPerBeat, track.seed, bus);

    StereoBuffer mix = std::move(bus.dry);
    mix.add(Reverb(track.room, 0.3).process(bus.send), 1.0f);
    // The tone is set before folding, since the filters start from silence. Run on the folded
    // loop, they would leave its end and its start in different states and make the seam audible.
    balanceTone(mix);
    if (track.loops) {
        foldIntoLoop(mix, musicFrames);
    } else {
        fadeEdges(mix, 0.005, 1.5);
    }
    // Comes last so that the loudness is measured on what will be heard, with the tail folded in
    // or the edges faded.
    master(mix, kTargetLoudness);
    return mix;
}

}  // namespace assetgen::audio
