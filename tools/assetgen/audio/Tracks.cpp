#include "audio/Tracks.h"

namespace assetgen::audio {

namespace {

using I = Instrument;
using M = Mode;
using BS = BassStyle;
using AS = ArpStyle;
using G = Groove;

}  // namespace

const std::vector<TrackDesc>& musicTracks() {
    static const std::vector<TrackDesc> tracks = {
        // The default track: floating E-flat lydian, flute and bell over a warm pad and a slow harp.
        {"background", 63, M::Lydian, 72, 4, "1 2 6 5", "6 7 3 2", "5:2 6:1 7:1 | 9:3 r:1 | 8:2 6:1 5:1 | 5:3 r:1",
         "IAaB+2CDaB-2AO", I::Flute, 0, I::Bell, I::WarmPad, I::SoftBass, BS::Sustain, I::Harp, AS::Up, G::None, 0.5,
         0.8, true, false, 101},
        // Battle: D harmonic minor at full drive, brass over pulsing saw bass; loops seamlessly.
        {"battle", 62, M::HarmonicMinor, 144, 4, "1 1 6 6 4 4 5 5 6 6 4 4 2 2 5 5", "",
         "1:1 1:0.5 1:0.5 5:1 4:0.5 3:0.5 | 4:1.5 3:0.5 2:2 | 3:1 3:0.5 3:0.5 6:1 5:0.5 4:0.5 | 6:3 r:1 | "
         "8:1 6:0.5 5:0.5 4:1 2:1 | 6:1.5 5:0.5 4:2 | 5:1 4:0.5 3:0.5 2:1 0:1 | 2:1 0:1 5:2",
         "AB", I::Brass, 0, I::SquareLead, I::StringPad, I::SawBass, BS::Pulse, I::Pluck, AS::UpDown, G::Driving,
         0.25, 0.5, false, true, 102},
        // The new game's opening: E-flat minor, choir and taiko, a rising brass call.
        {"intro", 63, M::Minor, 76, 4, "1 6 3 7", "4 7 3 6", "1:2 5:1 4:1 | 3:3 2:1 | 5:2 8:1 7:1 | 9:4", "IaAB+2CDB-2AaBO",
         I::Brass, 0, I::Flute, I::ChoirPad, I::SoftBass, BS::Sustain, I::Bell, AS::Broken, G::Tribal, 0.5, 0.85, false,
         false, 103},
        // Something approaches: B-flat phrygian, a high bell over tense strings.
        {"encounter", 58, M::Phrygian, 100, 4, "1 2 1 2", "6 7 4 2",
         "1:0.5 1:0.5 2:0.5 1:0.5 r:1 5:1 | 4:1.5 2:0.5 1:2 | 1:0.5 1:0.5 2:0.5 1:0.5 r:1 6:1 | 5:4",
         "IABaDC+1BAa-1DCABO", I::Bell, 1, I::Brass, I::StringPad, I::PluckBass, BS::Pulse, I::Pluck, AS::None,
         G::Ominous, 0.45, 0.7, false, false, 104},
        // Charlie, the weapons specialist: a cheeky, quick B-flat dorian pluck tune over an organ,
        // with a backbeat; its second voice a square lead.
        {"charlie", 58, M::Dorian, 128, 4, "1 7 4 1 1 7 4 5", "4 4 1 1 6 6 5 5",
         "5:0.5 5:0.5 7:0.5 8:1 7:0.5 5:1 | 4:0.5 5:0.5 7:1 7:1 r:1 | 8:0.5 8:0.5 9:0.5 10:1 9:0.5 8:1 | "
         "5:2 4:1 r:1",
         "IA+3B-1CA+2aD-4BAO", I::Pluck, 1, I::SquareLead, I::Organ, I::SawBass, BS::Walking, I::Marimba, AS::Broken,
         G::Pop, 0.25, 0.5, false, false, 105},
        // Clarence, the engineer far from his people: a homely D major waltz.
        {"clarence", 62, M::Major, 100, 3, "1 4 1 5 6 4 5 1", "6 3 4 1 2 2 5 5",
         "5:2 3:1 | 4:2 6:1 | 5:2 3:1 | 2:3 | 3:2 1:1 | 4:2 6:1 | 5:1 4:1 2:1 | 1:3", "IAaB+5CDaB-5AO", I::Flute, 0,
         I::Organ, I::WarmPad, I::PluckBass, BS::Waltz, I::Marimba, AS::Up, G::Waltz, 0.35, 0.6, false, false, 106},
        // Oleg, the pilot and old friend: steady, warm E-flat major brass.
        {"oleg", 63, M::Major, 96, 4, "1 5 6 4 1 5 4 5", "2 5 3 6 4 1 4 5",
         "1:1 2:0.5 3:0.5 5:2 | 5:1 4:0.5 3:0.5 2:2 | 3:1 4:0.5 5:0.5 8:1.5 7:0.5 | 6:3 r:1", "IABa-2CD+2ABO", I::Brass,
         0, I::Flute, I::StringPad, I::SoftBass, BS::Walking, I::Harp, AS::Broken, G::Pop, 0.35, 0.65, false, false,
         107},
        // Pirates: a quick B dorian jig on a squeezebox-like lead.
        {"pirate", 59, M::Dorian, 160, 3, "1 1 7 7 6 6 4 5 1 1 7 7 3 4 5 1", "4 4 7 7 3 3 5 5",
         "1:0.5 2:0.5 3:0.5 5:0.5 3:0.5 1:0.5 | 5:1 3:0.5 5:0.5 8:1 | 7:0.5 6:0.5 5:0.5 7:0.5 5:0.5 4:0.5 | "
         "5:1.5 4:0.5 2:1 | 1:0.5 2:0.5 3:0.5 5:0.5 3:0.5 1:0.5 | 4:1 6:0.5 8:0.5 6:1 | "
         "5:0.5 4:0.5 3:0.5 2:0.5 3:0.5 0:0.5 | 1:3",
         "Aa+2B+3CBa-5DAO", I::SquareLead, 0, I::Pluck, I::Organ, I::PluckBass, BS::Waltz, I::Pluck, AS::None, G::Jig,
         0.25, 0.4, false, false, 108},
        // The Llaxon: C-sharp phrygian, a wobbling alien voice and cold bells over a dark drone.
        {"llaxon", 61, M::Phrygian, 84, 4, "1 2 7 1", "7 6 7 2", "1:1.5 2:0.5 1:1 r:1 | 6:1.5 5:0.5 6:1 4:1 | 2:2 0:2 | 1:4",
         "IAaBDC+1BaC-1ADO", I::AlienLead, 0, I::Brass, I::GlassPad, I::SubDrone, BS::Sustain, I::Bell, AS::Broken,
         G::Ominous, 0.5, 0.85, false, false, 109},
        // The Takataka: bright, busy A lydian marimba with clicking percussion.
        {"takataka", 69, M::Lydian, 120, 4, "1 2 1 2 6 2 5 1", "6 3 2 5",
         "1:0.5 3:0.5 5:0.5 4:0.5 5:1 r:1 | 6:0.5 5:0.5 4:0.5 2:0.5 4:1 r:1 | "
         "8:0.5 7:0.5 5:0.5 3:0.5 6:0.5 4:0.5 2:0.5 1:0.5 | 2:1 5:1 1:2",
         "IA+2B+1CaD-3BaAO", I::Marimba, 0, I::Pluck, I::WarmPad, I::PluckBass, BS::RootFifth, I::MusicBox, AS::Up,
         G::Clicks, 0.3, 0.5, false, false, 110},
        // Frank, the retired marine: laid-back C-sharp organ blues with walking bass and brushes.
        {"frank", 61, M::Mixolydian, 88, 4, "1 4 1 5", "4 4 1 1 2 5 1 5",
         "5:1 7:0.5 8:1 7:0.5 5:1 | 4:1.5 3:0.5 1:2 | 5:1 7:0.5 8:1 10:0.5 9:1 | 8:3 r:1", "IAaB+2CD+3AaB-5CAO", I::Organ,
         1, I::ElectricPiano, I::WarmPad, I::SoftBass, BS::Walking, I::Pluck, AS::None, G::Brushes, 0.3, 0.5, true,
         false, 111},
        // The Proctor: slow G harmonic minor, low brass over strings, a choir, tolling bells and heavy drums.
        {"proctor", 55, M::HarmonicMinor, 66, 4, "1 1 6 5", "4 6 4 5", "1:2 2:1 3:1 | 5:2 4:1 3:1 | 1:1 3:1 5:1 6:1 | 5:4",
         "IaABCD-1aAB+1O", I::Brass, 0, I::StringPad, I::ChoirPad, I::SubDrone, BS::Sustain, I::Bell, AS::Broken,
         G::Ominous, 0.5, 0.85, false, false, 112},
        // Lepus, the ancient living planet: vast E lydian choir and bells, no drums.
        {"lepus", 64, M::Lydian, 58, 4, "1 2 3 2", "6 3 2 5", "5:3 8:1 | 9:4 | 10:2 9:1 7:1 | 8:4", "IaB+3aC-1aBaO", I::ChoirPad, 0,
         I::Flute, I::GlassPad, I::SubDrone, BS::Sustain, I::Bell, AS::Broken, G::None, 0.7, 0.95, false, false, 113},
        // The Syrma sales hologram: an unhurried C major lounge bossa with seventh chords,
        // electric piano and vibes over a glassy pad.
        {"syrmaConsultant", 60, M::Major, 96, 4, "1 6 2 5 3 6 2 5", "4 4 3 6 2 2 5 5",
         "3:1.5 2:0.5 3:1 5:1 | 6:1.5 5:0.5 3:2 | 2:1.5 1:0.5 2:1 4:1 | 5:1 4:1 2:2", "A+2aB+1CDa-3BAO", I::ElectricPiano,
         1, I::Marimba, I::GlassPad, I::SoftBass, BS::Walking, I::Pluck, AS::None, G::Bossa, 0.35, 0.6, true, false,
         114},
        // The Magistrate of One World: a formal F major procession.
        {"magistrate", 65, M::Major, 76, 4, "1 4 5 1", "6 3 4 5", "1:1 3:1 5:1.5 4:0.5 | 4:2 6:2 | 5:1 4:1 3:1 2:1 | 1:4",
         "IABaCD+2AB-2aAO", I::Brass, 1, I::Organ, I::StringPad, I::SoftBass, BS::Walking, I::Harp, AS::Broken,
         G::March, 0.45, 0.75, false, false, 115},
        // Jarvis, the Takataka ambassador: a fussy C harmonic minor minuet, a harp turning its
        // figures over strings, a bell and a stately waltz.
        {"jarvis", 60, M::HarmonicMinor, 108, 3, "1 4 5 1 6 4 5 1", "6 4 6 5 4 7 5 5",
         "5:0.5 6:0.5 5:0.5 4:0.5 3:1 | 4:0.5 3:0.5 2:1 5:1 | 8:0.5 7:0.5 6:0.5 5:0.5 4:0.5 3:0.5 | 2:1 0:1 1:1",
         "IAaB+5CDBa-5CAO", I::Harp, 1, I::Flute, I::StringPad, I::SoftBass, BS::Waltz, I::Bell, AS::Broken,
         G::Waltz, 0.4, 0.6, false, false, 116},
        // Yepp, the baby space ant: a B major music box lullaby with a skip in it.
        {"yepp", 59, M::Major, 126, 4, "1 4 6 5 1 4 2 5", "6 4 2 5",
         "1:0.5 3:0.5 5:0.5 8:0.5 5:1 3:1 | 4:0.5 6:0.5 8:0.5 6:0.5 4:2 | 3:0.5 5:0.5 8:0.5 10:0.5 9:1 8:1 | "
         "5:2 8:2",
         "IAB+5Ca-3D-2ABAO", I::MusicBox, 1, I::Flute, I::WarmPad, I::SoftBass, BS::RootFifth, I::Marimba, AS::Up,
         G::Brushes, 0.35, 0.6, false, false, 117},
        // The Malvar on their frozen world: a slow, cold E harmonic minor flute over icy chimes.
        {"malvarBefore", 64, M::HarmonicMinor, 56, 4, "1 4 6 5", "3 7 4 5", "5:2 4:1 3:1 | 4:3 r:1 | 3:2 2:1 1:1 | 2:4", "IaBCa+3DBa-3AO",
         I::Flute, 1, I::Bell, I::StringPad, I::SubDrone, BS::Sustain, I::MusicBox, AS::Broken, G::None, 0.65, 0.9,
         false, false, 118},
        // The Malvar once their world is warm again: the same tune in D-flat major, harp and brushes.
        {"malvarAfter", 61, M::Major, 84, 4, "1 4 6 5", "4 5 3 6", "3:2 2:1 1:1 | 2:3 r:1 | 1:2 0:1 -1:1 | 0:4",
         "IAaBCD+2BaA-2aBO", I::Flute, 1, I::Harp, I::WarmPad, I::SoftBass, BS::RootFifth, I::Pluck, AS::Up, G::Brushes,
         0.45, 0.7, false, false, 119},
        // The ants' hive: F phrygian, a buzzing lead over the hive's choir and pounding drums.
        {"ants", 65, M::Phrygian, 112, 4, "1 2 1 7 1 2 6 7", "4 4 2 2 6 6 7 7",
         "1:0.5 1:0.5 2:0.5 1:0.5 5:1 4:1 | 3:0.5 2:0.5 1:1 2:2 | 1:0.5 1:0.5 2:0.5 3:0.5 5:1 6:1 | "
         "5:2 4:1 2:1",
         "IAB+1D+2CBa-3DAO", I::SquareLead, 0, I::AlienLead, I::ChoirPad, I::SawBass, BS::Pulse, I::Pluck, AS::None,
         G::Tribal, 0.35, 0.6, false, false, 120},
        // The Ungiri traders: an E phrygian dominant pluck over a drone, like a market song.
        {"ungiri", 64, M::PhrygianDominant, 100, 4, "1 2 1 2 4 2 1 1", "4 7 6 2",
         "1:0.5 2:0.5 3:1 4:0.5 3:0.5 2:1 | 2:1 3:0.5 4:0.5 6:2 | 6:0.5 5:0.5 4:0.5 3:0.5 5:1 3:1 | 1:4",
         "IA+3B+2CaB-5aAO", I::Pluck, 0, I::Flute, I::SubDrone, I::PluckBass, BS::RootFifth, I::Pluck, AS::None,
         G::Brushes, 0.35, 0.6, false, false, 121},
    };
    return tracks;
}

}  // namespace assetgen::audio
