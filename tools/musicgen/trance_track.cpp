/*
 * Turns a style into a finished song. The style's form is first laid out along the bars, which
 * gives each section its start and its count of earlier sections of the same kind. Five makers,
 * for drums, bass, pad, arpeggio and lead, then walk that same list and add notes only for the
 * kinds of section they play in, so a part is silent wherever its maker has no case. They share no
 * state beyond the style and the placed sections. The lead is fitted to the finished pad
 * afterwards, and the fade comes last, over all the parts.
 */
#include "trance_track.h"

#include "common/seeded_random.h"
#include "consonance.h"
#include "drum_keys.h"
#include "layers.h"

namespace corvennel::musicgen {

namespace {

// Bars in one riff: one pass through a four-chord progression.
constexpr int kRiffBars = 4;
// Loudness the outro fades to, in 100 of the full.
constexpr int kOutroEndPercent = 25;
// Bars between two fills in a drop.
constexpr int kFillEvery = 8;

// Lowest tonic of the pads and of the arpeggio and lead, as MIDI keys (C3, C4).
constexpr int kPadTonic = 48;
constexpr int kMelodyTonic = 60;

// The style's tonic moved into the octave that starts at `lowest`.
int Register(const TranceStyle& style, int lowest) {
    // Adding an octave before the outer remainder keeps it from going negative when `lowest` is
    // not a C. With 12 keys to the octave, a tonic of 33 and a lowest of 48 give 45 % 12 = 9, so
    // key 57; a lowest of 60 gives 69.
    return lowest + (style.tonic - lowest % kOctave + kOctave) % kOctave;
}

constexpr Span FirstHalf(Span s) {
    return {s.firstBar, s.bars / 2};
}
// Takes whatever FirstHalf leaves, so the two meet without a gap or an overlap: 5 bars split into
// 2 and 3.
constexpr Span SecondHalf(Span s) {
    return {s.firstBar + s.bars / 2, s.bars - s.bars / 2};
}
// `bars` must not exceed the section's length, or the span would begin in the section before.
constexpr Span LastBars(Span s, int bars) {
    return {s.firstBar + s.bars - bars, bars};
}

// A section placed in the song: its kind, its bars, and how many sections of
// the same kind came before it.
struct PlacedSection {
    SectionKind kind;
    Span span;
    // Zero for the first of its kind; whether it is even or odd picks the arpeggio's shape and the
    // lead's tune in the drops.
    int repeat;
};

// Keeps a running bar, so each section starts where the one before it ends. A form of Build 8,
// Drop 16, Build 8, Drop 16 puts the drops at bars 8 and 32, with repeats 0 and 1.
std::vector<PlacedSection> PlaceSections(const std::vector<Section>& form) {
    std::vector<PlacedSection> placed;
    int bar = 0;
    for (const Section& section : form) {
        int repeat = 0;
        for (const PlacedSection& before : placed) {
            repeat += before.kind == section.kind ? 1 : 0;
        }
        placed.push_back({section.kind, {bar, section.bars}, repeat});
        bar += section.bars;
    }
    return placed;
}

// The percentage scales the line's own velocity and rounds down: 75 percent of 90 is 67. It may
// exceed 100, as for the extras in a groove section, where a velocity of 116 becomes 127, the most
// MIDI allows.
void AddLine(Part& drums, Span span, const DrumLine& line, int percent) {
    AddDrumPattern(drums, span, line.key, line.pattern, line.velocity * percent / 100);
}

void AddHats(Part& drums, Span span, const Groove& groove, int percent) {
    for (const DrumLine& hat : groove.hats) {
        AddLine(drums, span, hat, percent);
    }
}

// The whole groove, with a fill in the last bar of every eighth.
void AddDropDrums(Part& drums, Span span, const Groove& groove) {
    for (int bar = span.firstBar; bar < span.firstBar + span.bars; ++bar) {
        const Span one{bar, 1};
        AddLine(drums, one, groove.kick, 100);
        AddLine(drums, one, groove.backbeat, 100);
        AddHats(drums, one, groove, 100);
        for (const DrumLine& extra : groove.extras) {
            AddLine(drums, one, extra, 100);
        }
        // Counted from the drop's start, not the song's: a 16-bar drop at bar 8 has its fills in
        // bars 15 and 23. The fill sounds on top of the groove, and a drop shorter than 8 bars has
        // none.
        if ((bar - span.firstBar) % kFillEvery == kFillEvery - 1) {
            AddDrumPattern(drums, one, kSnare, groove.fill, 90);
        }
    }
    AddHit(drums, span.firstBar, kCrash, 105);
}

void AddSectionDrums(Part& drums, const PlacedSection& section, const Groove& groove) {
    const Span span = section.span;
    switch (section.kind) {
    case SectionKind::Intro:
        AddHats(drums, span, groove, 75);
        AddLine(drums, SecondHalf(span), groove.kick, 90);
        break;
    case SectionKind::Build:
        AddLine(drums, span, groove.kick, 95);
        AddHats(drums, span, groove, 85);
        AddLine(drums, SecondHalf(span), groove.backbeat, 85);
        // The roll lies over the kick, hats and backbeat of the last two bars, so a build needs at
        // least two bars.
        AddRoll(drums, LastBars(span, 2), kSnare);
        break;
    case SectionKind::Drop: AddDropDrums(drums, span, groove); break;
    case SectionKind::Breakdown:
        AddDrumPattern(drums, SecondHalf(span), kRide, "x.o.x.o.x.o.x.o.", 45);
        break;
    case SectionKind::Groove:
        AddLine(drums, span, groove.kick, 100);
        AddLine(drums, span, groove.backbeat, 95);
        for (const DrumLine& extra : groove.extras) {
            AddLine(drums, span, extra, 110);
        }
        AddHit(drums, span.firstBar, kCrash, 90);
        break;
    case SectionKind::Outro:
        AddLine(drums, span, groove.kick, 95);
        AddHats(drums, FirstHalf(span), groove, 85);
        AddLine(drums, FirstHalf(span), groove.backbeat, 80);
        AddHit(drums, span.firstBar, kCrash, 95);
        break;
    }
}

Part MakeDrums(const TranceStyle& style, const std::vector<PlacedSection>& sections) {
    Part drums{"Drums", kDrumChannel, 0, 120, 64, 30, {}};
    for (const PlacedSection& section : sections) {
        AddSectionDrums(drums, section, style.groove);
    }
    return drums;
}

// Uses the style's tonic as it is, without Register, because that key is already in the bass
// register. Intros and breakdowns have no bass.
Part MakeBass(const TranceStyle& style, const std::vector<PlacedSection>& sections) {
    Part bass{"Bass", 1, style.bassProgram, 115, 64, 20, {}};
    const auto& chords = style.mainChords;
    // Hits steps 2, 6, 10 and 14 counted from 0, halfway through each beat.
    constexpr const char* kOffbeats = "..x...x...x...x.";
    for (const PlacedSection& s : sections) {
        switch (s.kind) {
        case SectionKind::Build:
            AddBassLine(bass, s.span, chords, style.tonic, kOffbeats, 95);
            break;
        case SectionKind::Drop:
        case SectionKind::Groove:
            AddBassLine(bass, s.span, chords, style.tonic, style.bassPattern, 100);
            break;
        case SectionKind::Outro:
            AddBassLine(bass, FirstHalf(s.span), chords, style.tonic, kOffbeats, 90);
            break;
        default: break;
        }
    }
    return bass;
}

Part MakePad(const TranceStyle& style, const std::vector<PlacedSection>& sections) {
    Part pad{"Pad", 2, style.padProgram, 100, 50, 80, {}};
    const int tonic = Register(style, kPadTonic);
    for (const PlacedSection& s : sections) {
        switch (s.kind) {
        case SectionKind::Breakdown:
            AddPad(pad, s.span, style.breakChords, tonic, 85); // held, not pulsed
            break;
        case SectionKind::Groove: break;
        case SectionKind::Drop:
            AddPadRhythm(pad, s.span, style.mainChords, tonic, style.padRhythm, 62);
            break;
        // Intro, build and outro come here, louder than in a drop, where the pad competes with the
        // full groove and the lead. A new section kind would get this pulsed pad too.
        default: AddPadRhythm(pad, s.span, style.mainChords, tonic, style.padRhythm, 72); break;
        }
    }
    return pad;
}

Part MakeArpeggio(const TranceStyle& style, const std::vector<PlacedSection>& sections) {
    Part arp{"Arpeggio", 3, style.arpProgram, 95, 84, 60, {}};
    const int tonic = Register(style, kMelodyTonic);
    const auto& chords = style.mainChords;
    for (const PlacedSection& s : sections) {
        // Only the drops use this choice, so they alternate between the shapes; the other sections
        // name theirs outright.
        const auto& shape = s.repeat % 2 == 0 ? style.arpShape : style.arpShapeLater;
        switch (s.kind) {
        case SectionKind::Intro:
            AddArpeggio(arp, SecondHalf(s.span), chords, tonic, style.arpShape, 55, 2);
            break;
        case SectionKind::Build:
            AddArpeggio(arp, s.span, chords, tonic, style.arpShape, 70, 1);
            break;
        case SectionKind::Drop: AddArpeggio(arp, s.span, chords, tonic, shape, 75, 1); break;
        case SectionKind::Breakdown:
            AddArpeggio(arp, s.span, style.breakChords, tonic, style.arpShape, 60, 2);
            break;
        case SectionKind::Outro:
            AddArpeggio(arp, FirstHalf(s.span), chords, tonic, style.arpShapeLater, 65, 2);
            break;
        case SectionKind::Groove: break;
        }
    }
    return arp;
}

// The riff in the first drop; the answer, then the riff an octave up, in the
// next; the riff softly in the breakdowns; the answer an octave down in the grooves.
Part MakeLead(const TranceStyle& style, const std::vector<PlacedSection>& sections) {
    Part lead{"Lead", 4, style.leadProgram, 110, 44, 70, {}};
    SeededRandom random(style.seed);
    // Both riffs draw from the same generator, so their order matters: swapping these lines, or
    // drawing anything before them, changes the tunes a seed gives.
    const auto riff = MakeRiff(random, kRiffBars);
    const auto answer = MakeRiff(random, kRiffBars);
    const int tonic = Register(style, kMelodyTonic);
    const auto& chords = style.mainChords;
    for (const PlacedSection& s : sections) {
        switch (s.kind) {
        case SectionKind::Drop:
            if (s.repeat % 2 == 0) {
                AddRiff(lead, FirstHalf(s.span), chords, tonic, riff, kRiffBars, 80);
                AddRiff(lead, SecondHalf(s.span), chords, tonic, riff, kRiffBars, 90);
            } else {
                AddRiff(lead, FirstHalf(s.span), chords, tonic, answer, kRiffBars, 90);
                AddRiff(lead, SecondHalf(s.span), chords, tonic + kOctave, riff, kRiffBars, 85);
            }
            break;
        case SectionKind::Breakdown:
            AddRiff(lead, SecondHalf(s.span), style.breakChords, tonic, riff, kRiffBars, 60);
            break;
        case SectionKind::Groove:
            AddRiff(lead, s.span, chords, tonic - kOctave, answer, kRiffBars, 95);
            break;
        default: break;
        }
    }
    return lead;
}

} // namespace

// The form must hold at least one section, since the last one is read for the song's length: its
// first bar plus its bars is the total of all of them.
Song ComposeTrance(const TranceStyle& style) {
    const auto sections = PlaceSections(style.form);
    const PlacedSection& last = sections.back();
    Song song{style.title,
              style.beatsPerMinute,
              last.span.firstBar + last.span.bars,
              {},
              style.expression};
    const Part pad = MakePad(style, sections);
    Part lead = MakeLead(style, sections);
    // Must run before the parts are gathered below, because the list takes copies and a later
    // change to `lead` would not reach the song.
    AvoidSemitoneClashes(lead, pad, Register(style, kMelodyTonic));
    song.parts = {MakeDrums(style, sections), MakeBass(style, sections), pad,
                  MakeArpeggio(style, sections), lead};
    // Works on the copies inside the song, and only over the outro's bars. A form that ends in
    // another kind of section stops without a fade.
    if (last.kind == SectionKind::Outro) {
        for (Part& part : song.parts) {
            FadeOut(part, last.span, kOutroEndPercent);
        }
    }
    return song;
}

} // namespace corvennel::musicgen
