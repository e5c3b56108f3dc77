// The fitting rules for texts drawn in another face than the layout's, with a measure of our
// own: every character (a UTF-8 code point) is kCharWidth pixels wide at full width and
// narrower in proportion to the stretch, rounded up; a line is kLineHeight pixels tall; a
// paragraph breaks between any two characters.
#include "dialog/text_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <utility>

namespace ohm {

void PrintTo(const PixelRect& r, std::ostream* out) {
  *out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
void PrintTo(const FitRoom& r, std::ostream* out) {
  *out << "[" << r.left << ", " << r.right << ")";
}

namespace {

constexpr int kCharWidth = 10;
constexpr int kLineHeight = 14;

int CodePoints(const std::string& text) {
  int count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

class FakeMeasure : public TextMeasure {
 public:
  int LineWidth(const std::string& text, int stretch) override {
    ++lineMeasures;
    return (CodePoints(text) * kCharWidth * stretch + 99) / 100;
  }
  int LineHeight(int) override { return kLineHeight; }
  int ParagraphHeight(const std::string& text, int width, int stretch) override {
    ++paragraphMeasures;
    const int perChar = (kCharWidth * stretch + 99) / 100;
    const int perLine = std::max(1, width / perChar);
    const int lines = (CodePoints(text) + perLine - 1) / perLine;
    return lines * kLineHeight;
  }
  // A field: 6 pixels with a frame, 4 without; an indicator: 15.
  int Padding(ControlKind kind, bool framed) override {
    if (kind == ControlKind::Edit) return framed ? 6 : 4;
    if (kind == ControlKind::CheckBox || kind == ControlKind::RadioButton) return 15;
    return 0;
  }

  int lineMeasures = 0;
  int paragraphMeasures = 0;
};

FitControl Label(PixelRect rect, TextAlign align = TextAlign::Left) {
  return FitControl{.kind = ControlKind::Static, .align = align, .rect = rect};
}
FitControl Control(ControlKind kind, PixelRect rect) {
  return FitControl{.kind = kind, .rect = rect};
}

// The dialog is 300 pixels wide; its font's line spacing is 16 pixels.
TextFit Dialog(std::vector<FitControl> controls) { return TextFit(std::move(controls), 300, 16); }

TEST(TextFitTest, EachKindOfControlHasItsRule) {
  const TextFit fit = Dialog({
      Label({0, 0, 50, 20}),                         // under two lines: one line
      Label({0, 30, 50, 62}),                        // two lines: a paragraph
      Control(ControlKind::Edit, {60, 0, 100, 20}),  // a field
      FitControl{.kind = ControlKind::Edit, .rect = {60, 30, 100, 90}, .multiLine = true},
      Control(ControlKind::PushButton, {110, 0, 150, 20}),  // drawn as it is
      Control(ControlKind::GroupBox, {0, 100, 200, 200}),
  });
  const FitRule expected[] = {FitRule::Line, FitRule::Paragraph, FitRule::Number,
                              FitRule::None, FitRule::None,      FitRule::None};
  ASSERT_EQ(fit.Size(), std::size(expected));
  for (std::size_t i = 0; i < fit.Size(); ++i) EXPECT_EQ(fit.Rule(i), expected[i]) << i;
}

TEST(TextFitTest, ALabelMayGrowUpToItsNeighboursOnTheRowAndInsideItsFrame) {
  const TextFit fit = Dialog({
      Control(ControlKind::GroupBox, {10, 0, 210, 100}),
      Label({20, 20, 60, 36}),                        // 0: an edit to its right
      Control(ControlKind::Edit, {80, 18, 140, 38}),  // 2
      Label({150, 20, 190, 36}),                      // 3: the unit after the field
      Label({20, 60, 60, 76}, TextAlign::Right),      // 4: nothing else on its row
      Control(ControlKind::Edit, {20, 40, 200, 56}),  // 5: the row above, not this one's
      Label({250, 20, 280, 36}),                      // 6: outside the frame
  });
  // Two pixels clear of the field; three inside the frame line.
  EXPECT_EQ(fit.Room(1), (FitRoom{13, 79}));
  EXPECT_EQ(fit.Room(3), (FitRoom{141, 207}));
  EXPECT_EQ(fit.Room(4), (FitRoom{13, 207}));
  // Out of the frame: from two pixels after the unit's rectangle on its row (where its text
  // may end) to the dialog's edge.
  EXPECT_EQ(fit.Room(6), (FitRoom{192, 300}));
  // Controls that overlap a label's own rectangle do not bound it.
  const TextFit overlapping =
      Dialog({Label({20, 20, 60, 36}), Control(ControlKind::Edit, {50, 20, 90, 36})});
  EXPECT_EQ(overlapping.Room(0), (FitRoom{0, 300}));
  // A rectangle already wider than its free space keeps its own edges.
  const TextFit crowded =
      Dialog({Label({20, 20, 60, 36}), Control(ControlKind::Edit, {61, 20, 90, 36})});
  EXPECT_EQ(crowded.Room(0), (FitRoom{0, 60}));
}

TEST(TextFitTest, FrameLinesAndNeighbouringTextsBoundEvenTheTextsOwnRectangle) {
  const TextFit fit = Dialog({
      Control(ControlKind::GroupBox, {0, 0, 100, 50}), Label({10, 10, 50, 26}),  // 1: a result
      Label({50, 10, 100, 26}),                      // 2: its unit, laid out up to the frame
      Label({10, 30, 40, 46}, TextAlign::Right),     // 3: a name
      Control(ControlKind::Edit, {40, 30, 97, 46}),  // 4: its field, touching
  });
  // The result and its unit give up a pixel each; the unit keeps three pixels off the frame.
  EXPECT_EQ(fit.Room(1), (FitRoom{3, 49}));
  EXPECT_EQ(fit.Room(2), (FitRoom{51, 97}));
  // A field touching a label does not cut it (a field draws its own frame around its text).
  EXPECT_EQ(fit.Room(3), (FitRoom{3, 40}));
  FakeMeasure measure;
  // "mH" at 20 pixels in the unit's 46: as it is; a longer unit is drawn narrower to stay
  // inside the frame, from its own left edge one pixel in.
  EXPECT_EQ(fit.Fit(2, "mH", 1.0, 0, 0, measure), (FittedText{{51, 10, 97, 26}, 100}));
  EXPECT_EQ(fit.Fit(2, "123456", 1.0, 0, 0, measure), (FittedText{{51, 10, 97, 26}, 76}));
}

TEST(TextFitTest, ACaptionBesideItsIndicatorIsFittedLikeALabel) {
  const TextFit fit = Dialog({
      Control(ControlKind::RadioButton, {10, 0, 60, 16}),
      Control(ControlKind::CheckBox, {70, 0, 100, 16}),
  });
  EXPECT_EQ(fit.Rule(0), FitRule::Line);
  EXPECT_EQ(fit.Rule(1), FitRule::Line);
  const struct {
    std::size_t control;
    const char* text;
    FittedText fitted;
  } cases[] = {
      // 15 pixels of indicator and 30 of text in the radio's 50.
      {0, "123", {{10, 0, 60, 16}, 100}},
      // 55 pixels: it grows.
      {0, "-6dB", {{10, 0, 65, 16}, 100}},
      // Up to two free pixels before the check box's text: 43 pixels left for 70 of text,
      // 62 %, below the floor.
      {0, "1234567", {{10, 0, 68, 16}, kLineStretchFloor}},
      // The check box grows to the dialog's edge if it must.
      {1, "1234567", {{70, 0, 155, 16}, 100}},
  };
  for (const auto& c : cases) {
    FakeMeasure measure;
    EXPECT_EQ(fit.Fit(c.control, c.text, 1.0, 0, 0, measure), c.fitted) << c.text;
  }
}

TEST(TextFitTest, AOneLineLabelGrowsAwayFromItsAlignmentThenNarrows) {
  // Each label 40 pixels wide (four characters at full width) with 20 pixels of free space on
  // either side: from 10 up to 90.
  const struct {
    const char* name;
    TextAlign align;
    const char* text;
    PixelRect rect;
    int stretch;
  } cases[] = {
      {"fits", TextAlign::Left, "1234", {30, 0, 70, 16}, 100},
      {"grows right", TextAlign::Left, "123456", {30, 0, 90, 16}, 100},
      {"grows left", TextAlign::Right, "123456", {10, 0, 70, 16}, 100},
      {"grows both ways", TextAlign::Center, "12345", {25, 0, 75, 16}, 100},
      // Ten characters in the room's 60 pixels: 60 % would fit, the floor is 65 %.
      {"narrowed to the floor", TextAlign::Left, "1234567890", {30, 0, 90, 16}, 65},
      // Seven characters in 60 pixels: the widest stretch at which 7·10·s ≤ 60 is 85 %.
      {"narrowed", TextAlign::Left, "1234567", {30, 0, 90, 16}, 85},
      // Eight in the 80 pixels of both sides: 100 % fits.
      {"centred uses both sides", TextAlign::Center, "12345678", {10, 0, 90, 16}, 100},
      // Chinese characters count one each.
      {"Chinese", TextAlign::Left, "磁通密度(Gs)", {30, 0, 90, 16}, 75},
  };
  for (const auto& c : cases) {
    const TextFit fit = Dialog({
        Control(ControlKind::Edit, {0, 0, 9, 16}),
        Label({30, 0, 70, 16}, c.align),
        Control(ControlKind::Edit, {91, 0, 120, 16}),
    });
    FakeMeasure measure;
    const FittedText fitted = fit.Fit(1, c.text, 1.0, 0, 0, measure);
    EXPECT_EQ(fitted.rect, c.rect) << c.name;
    EXPECT_EQ(fitted.stretch, c.stretch) << c.name;
  }
}

TEST(TextFitTest, ALabelShorterThanItsLineGrowsDown) {
  const TextFit fit = Dialog({Label({30, 5, 70, 15})});
  FakeMeasure measure;
  EXPECT_EQ(fit.Fit(0, "12", 1.0, 0, 0, measure).rect, (PixelRect{30, 5, 70, 5 + kLineHeight}));
}

TEST(TextFitTest, AtAZoomTheRectangleAndItsRoomScaleAndShift) {
  const TextFit fit = Dialog({
      Label({30, 0, 70, 16}),
      Control(ControlKind::Edit, {92, 0, 120, 16}),
  });
  FakeMeasure measure;
  // At zoom 2 the label is 80 pixels wide and may grow to the pixel 2·90 = 180, 185 shifted by
  // (5, 7).
  FittedText fitted = fit.Fit(0, "12345678", 2.0, 5, 7, measure);
  EXPECT_EQ(fitted.rect, (PixelRect{65, 7, 145, 39}));
  EXPECT_EQ(fitted.stretch, 100);
  fitted = fit.Fit(0, "1234567890123456", 2.0, 5, 7, measure);
  EXPECT_EQ(fitted.rect, (PixelRect{65, 7, 186, 39}));
  EXPECT_EQ(fitted.stretch, 75);  // 16·10·0.75 = 120 of 121 pixels; 76 % would need 122
}

TEST(TextFitTest, ScaledEdgesRoundOnTheirOwnSoNeighboursStillTouch) {
  const PixelRect a{3, 3, 7, 9};
  const PixelRect b{7, 9, 12, 14};
  for (const double zoom : {1.0, 1.25, 1.5, 1.75, 2.5}) {
    const PixelRect sa = ScaleRect(a, zoom);
    const PixelRect sb = ScaleRect(b, zoom);
    EXPECT_EQ(sa.right, sb.left) << zoom;
    EXPECT_EQ(sa.bottom, sb.top) << zoom;
  }
  EXPECT_EQ(ScaleRect(a, 1.5), (PixelRect{5, 5, 11, 14}));  // halves away from zero
}

TEST(TextFitTest, AParagraphNarrowsBeforeItGrowsTaller) {
  // 100 pixels wide and two lines of the dialog's font tall (32 pixels: two lines of the
  // measure's 14).
  const TextFit fit = Dialog({Label({0, 0, 100, 32})});
  const struct {
    const char* name;
    int characters;
    int stretch;
    int height;
  } cases[] = {
      {"fits", 20, 100, 32},
      // 22 characters: 11 a line at 90 % (9 pixels each).
      {"narrowed", 22, 90, 32},
      // 30 characters need 12 a line even at 85 % (9 pixels): three lines.
      {"taller", 30, 85, 3 * kLineHeight},
  };
  for (const auto& c : cases) {
    FakeMeasure measure;
    const FittedText fitted = fit.Fit(0, std::string(c.characters, 'x'), 1.0, 0, 0, measure);
    EXPECT_EQ(fitted.stretch, c.stretch) << c.name;
    EXPECT_EQ(fitted.rect, (PixelRect{0, 0, 100, c.height})) << c.name;
    // Each stretch is laid out once at most.
    EXPECT_LE(measure.paragraphMeasures, 100 - kParagraphStretchFloor + 1) << c.name;
  }
}

TEST(TextFitTest, ANumberLongerThanItsFieldIsDrawnNarrowerDownToItsFloor) {
  // 106 pixels, 100 for the text inside the frame.
  const TextFit fit = Dialog({
      Control(ControlKind::Edit, {0, 0, 106, 20}),
      FitControl{.kind = ControlKind::Edit, .rect = {0, 30, 104, 50}, .border = false},
  });
  const struct {
    std::size_t field;
    const char* text;
    int stretch;
  } cases[] = {
      {0, "1234567890", 100},
      {0, "12345678901", 90},    // 11·9 = 99
      {0, "1234567890123", 85},  // would need 76 %: the floor
      {1, "12345678901", 90},    // no frame: the same room
      {0, "", 100},
  };
  for (const auto& c : cases) {
    FakeMeasure measure;
    const FittedText fitted = fit.Fit(c.field, c.text, 1.0, 0, 0, measure);
    EXPECT_EQ(fitted.stretch, c.stretch) << c.text;
    // A field keeps its rectangle.
    EXPECT_EQ(fitted.rect.Width(), c.field == 0 ? 106 : 104) << c.text;
  }
}

TEST(TextFitTest, ATextThatFitsIsMeasuredOnce) {
  const TextFit fit =
      Dialog({Label({0, 0, 100, 16}), Control(ControlKind::Edit, {0, 20, 106, 40})});
  FakeMeasure measure;
  fit.Fit(0, "1234", 1.0, 0, 0, measure);
  fit.Fit(1, "1234", 1.0, 0, 0, measure);
  EXPECT_EQ(measure.lineMeasures, 2);
}

TEST(TextFitTest, ControlsDrawnAsTheyAreKeepTheirRectangle) {
  const TextFit fit = Dialog({Control(ControlKind::PushButton, {10, 10, 30, 30})});
  FakeMeasure measure;
  EXPECT_EQ(fit.Fit(0, "a very long caption", 1.5, 2, 3, measure),
            (FittedText{{17, 18, 47, 48}, kNoStretch}));
  EXPECT_EQ(measure.lineMeasures, 0);
}

TEST(TextFitTest, ARememberingMeasureAsksOnceAndItsAnswersOutliveTheRun) {
  const TextFit fit = Dialog({Label({0, 0, 40, 16}), Label({0, 20, 100, 52}),
                              Control(ControlKind::Edit, {0, 60, 106, 80})});
  const std::pair<std::size_t, std::string> texts[] = {
      {0, "123456"}, {1, std::string(30, 'x')}, {2, "1234567890123"}, {1, "两行\n一段\\r"}};
  MeasureMemo memo;
  std::vector<FittedText> first;
  FakeMeasure measure;
  for (const auto& [index, text] : texts) {
    RememberingMeasure remembering(memo, measure);
    first.push_back(fit.Fit(index, text, 1.0, 0, 0, remembering));
  }
  EXPECT_TRUE(memo.Changed());
  const int asked = measure.lineMeasures + measure.paragraphMeasures;
  EXPECT_GT(asked, 10);
  // The same texts again: the same answers, and nothing measured.
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    RememberingMeasure remembering(memo, measure);
    EXPECT_EQ(fit.Fit(texts[i].first, texts[i].second, 1.0, 0, 0, remembering), first[i]);
  }
  EXPECT_EQ(measure.lineMeasures + measure.paragraphMeasures, asked);
  // Saved and loaded in another run: still nothing to measure.
  const std::string saved = memo.Save();
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), static_cast<long>(memo.Size()));
  MeasureMemo next;
  next.Load("garbage\n12\n-3 w 100 0\tx\n99999999999 w 100 0\ty\n" + saved + "7 w 100 0");
  EXPECT_EQ(next.Size(), memo.Size());
  EXPECT_FALSE(next.Changed());
  FakeMeasure fresh;
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    RememberingMeasure remembering(next, fresh);
    EXPECT_EQ(fit.Fit(texts[i].first, texts[i].second, 1.0, 0, 0, remembering), first[i]);
  }
  EXPECT_EQ(fresh.lineMeasures + fresh.paragraphMeasures, 0);
  EXPECT_FALSE(next.Changed());
  // A text measured at another width or stretch is asked for.
  RememberingMeasure remembering(next, fresh);
  fit.Fit(1, std::string(30, 'x'), 1.5, 0, 0, remembering);
  EXPECT_GT(fresh.paragraphMeasures, 0);
  EXPECT_TRUE(next.Changed());
}

}  // namespace
}  // namespace ohm
