/*
 * Drives input fields as a user would, with taps, drags, typed text and key presses, and reads
 * back the text, the clipboard and the on-screen keyboard's state. The fixture places one field at
 * the bottom left, and a field takes input only once it has the focus, so tests tap it or activate
 * it first.
 */
#include "engine/ui/InputField.h"
#include "support/CanvasStage.h"

namespace engine {
namespace {

using platform::Key;

class InputFields : public testing::Test, public test::CanvasStage {
 protected:
  InputField& AddField(float y) { return AddBox("Field", {0, y}, {200, 50}).Add<InputField>(); }

  void PressWith(Key modifier, Key key) {
    // The modifier is held down while the key is pressed and let go afterwards, as shortcuts
    // depend on that order.
    App().Handle(platform::KeyEvent{modifier, true});
    PressKey(key);
    App().Handle(platform::KeyEvent{modifier, false});
    Frame();
  }

  std::string Copied() {
    // Emptied first, so a copy that does nothing cannot pass off older contents as its own. Tests
    // must fill the clipboard after calling this.
    device.clipboard.clear();
    PressWith(Key::LeftControl, Key::C);
    return device.clipboard;
  }

  InputField& field = AddField(0);
};

TEST_F(InputFields, KeysEditWholeCharacters) {
  // Nothing has the focus yet, so this text is lost.
  Type("unheard");
  TapAt({100, 25});
  // The accent is a code point of its own and the flag is a pair. Backspace removes the whole
  // flag, and Delete later takes the e along with its accent.
  Type("ae\u0301\U0001f1eb\U0001f1f7z");
  PressKey(Key::Left);
  PressKey(Key::Backspace);
  EXPECT_EQ(field.GetText(), "ae\u0301z");
  PressKey(Key::Home);
  // Backspace at the start and Delete at the end change nothing.
  PressKey(Key::Backspace);
  PressKey(Key::Right);
  PressKey(Key::Delete);
  PressKey(Key::End);
  PressKey(Key::Delete);
  Type("<b>");
  EXPECT_EQ(field.GetText(), "az<b>");

  int submitted = 0;
  field.onSubmit.Add(Bind(field, [&] { ++submitted; }));
  PressKey(Key::Enter);
  EXPECT_EQ(submitted, 1);
}

TEST_F(InputFields, SelectionsGoThroughTheClipboard) {
  field.SetText("calm sea");
  // The drag ends where the word does, measured from the text itself. Shift and Right then extend
  // the same selection by the space.
  Drag({2, 25}, {16 + TextBlock("calm").PreferredSize(kUnbounded).x, 25});
  EXPECT_EQ(Copied(), "calm");
  PressWith(Key::Shift, Key::Right);
  PressWith(Key::RightControl, Key::X);
  EXPECT_EQ(field.GetText(), "sea");
  EXPECT_EQ(device.clipboard, "calm ");

  // The line break becomes a single space, and the invalid byte becomes the replacement character.
  device.clipboard = "two\r\nlines\xff";
  PressWith(Key::LeftControl, Key::A);
  PressWith(Key::LeftControl, Key::V);
  EXPECT_EQ(field.GetText(), "two lines\ufffd");

  // A read-only field can still be selected and copied, but typing, deleting and cutting leave it
  // alone.
  field.readOnly = true;
  PressWith(Key::LeftControl, Key::A);
  Type("x");
  PressKey(Key::Backspace);
  PressWith(Key::LeftControl, Key::X);
  EXPECT_EQ(Copied(), "two lines\ufffd");
}

TEST_F(InputFields, AHugePasteIsCutBetweenCharactersAndScrolledToItsEnd) {
  TapAt({100, 25});
  // One single byte before two-byte characters makes each of them end at an odd length, so the cut
  // falls one byte short of the limit.
  device.clipboard = "a";
  while (device.clipboard.size() < 2 * LineEditor::kMaxLength) device.clipboard += "\u00e9";
  PressWith(Key::LeftControl, Key::V);
  EXPECT_EQ(field.GetText().size(), LineEditor::kMaxLength - 1);

  Paint();
  TapAt({100, 25});
  PressWith(Key::Shift, Key::End);
  // From the middle of the field to the end of the text is only a few characters, which holds only
  // if the view has scrolled to the end.
  EXPECT_THAT(Copied().size(), testing::AllOf(testing::Gt(4), testing::Lt(30)));
}

TEST_F(InputFields, TheFirstToAskGetsTheFocusAndTabMovesIt) {
  InputField& hidden = AddField(100);
  InputField& last = AddField(200);
  hidden.Owner().Hide();
  root.Owner().Hide();
  // All ask while the root is hidden. Once it shows, the first one is still hidden itself, so the
  // second gets the focus.
  for (InputField* each : {&hidden, &field, &last}) each->Activate();
  root.Owner().Show();
  Frame();
  EXPECT_TRUE(field.HasFocus());
  EXPECT_TRUE(device.textInput);

  PressKey(Key::Tab);
  EXPECT_TRUE(last.HasFocus());
  hidden.Owner().Show();
  PressWith(Key::Shift, Key::Tab);
  // Going back from the last field now stops at the middle one, which Tab had skipped while it was
  // hidden.
  EXPECT_TRUE(hidden.HasFocus());
}

TEST_F(InputFields, TheKeyboardGoesWithTheFocus) {
  std::vector<bool> changes;
  field.onFocus.Add(Bind(field, [&](bool focused) { changes.push_back(focused); }));
  // The ways to lose the focus. Destroying the field has to come last, as the loop taps it each
  // time.
  const std::function<void()> endings[] = {
      [&] {
        TapAt({400, 400});
      },
      [&] { root.Owner().Need<Canvas>().SetEnabled(false); },
      [&] { field.Owner().Destroy(); },
  };
  for (const auto& end : endings) {
    // Undoes the ending that switched the canvas off.
    root.Owner().Need<Canvas>().SetEnabled(true);
    TapAt({100, 25});
    EXPECT_TRUE(device.textInput);
    end();
    Frame();
    EXPECT_FALSE(device.textInput);
  }
  // The listener hears of the loss even when its field is destroyed.
  EXPECT_THAT(changes, testing::ElementsAre(true, false, true, false, true, false));
}

}  // namespace
}  // namespace engine
