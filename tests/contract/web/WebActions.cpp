// The W3C actions of the contract's keys, typing and clicks: one keyboard and one mouse source, in
// the JSON that the launcher hands to the browser unchanged.
#include "tests/contract/web/WebActions.h"

#include <cstdio>
#include <vector>

namespace contract {
namespace {

// WebDriver's values of the keys that have no character (the standard's table of normalised keys).
constexpr char kShift[] = "\\uE008";
constexpr char kControl[] = "\\uE009";
constexpr char kAlt[] = "\\uE00A";

// The key's value in an action, escaped for JSON; none for the menu key, which WebDriver's table
// lacks.
std::string KeyValue(Key key) {
  switch (key) {
    case Key::Tab:
      return "\\uE004";
    case Key::Enter:
      return "\\uE006";  // Return, the main keyboard's
    case Key::KeypadEnter:
      return "\\uE007";  // Enter, the number pad's
    case Key::Space:
      return " ";
    case Key::Escape:
      return "\\uE00C";
    case Key::Left:
      return "\\uE012";
    case Key::Right:
      return "\\uE014";
    case Key::Up:
      return "\\uE013";
    case Key::Down:
      return "\\uE015";
    case Key::Backspace:
      return "\\uE003";
    case Key::Menu:
      return "";
    case Key::F10:
      return "\\uE03A";
    case Key::A:
      return "a";
    case Key::C:
      return "c";
  }
  return "";
}

// One character as a JSON string's content.
std::string Escaped(const std::string& character) {
  if (character == "\"" || character == "\\") return "\\" + character;
  if (character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x20) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", character[0]);
    return escape;
  }
  return character;
}

// The text's characters, each a whole UTF-8 sequence.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (const char byte : text) {
    const bool continues = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
    if (continues && !characters.empty()) {
      characters.back() += byte;
    } else {
      characters.emplace_back(1, byte);
    }
  }
  return characters;
}

std::string KeyAction(const char* type, const std::string& value) {
  return std::string(R"({"type":")") + type + R"(","value":")" + value + R"("})";
}

std::string Keyboard(const std::vector<std::string>& actions) {
  std::string joined;
  for (const std::string& action : actions) joined += (joined.empty() ? "" : ",") + action;
  return R"([{"type":"key","id":"keyboard","actions":[)" + joined + "]}]";
}

// The key of that value pressed and released, the modifiers held down around it.
std::string ChordActions(const std::string& value, Modifiers modifiers) {
  std::vector<const char*> held;
  if (modifiers.ctrl) held.push_back(kControl);
  if (modifiers.alt) held.push_back(kAlt);
  if (modifiers.shift) held.push_back(kShift);
  std::vector<std::string> actions;
  for (const char* modifier : held) actions.push_back(KeyAction("keyDown", modifier));
  actions.push_back(KeyAction("keyDown", value));
  actions.push_back(KeyAction("keyUp", value));
  for (auto modifier = held.rbegin(); modifier != held.rend(); ++modifier) {
    actions.push_back(KeyAction("keyUp", *modifier));
  }
  return Keyboard(actions);
}

}  // namespace

std::string KeyPressActions(Key key, Modifiers modifiers) {
  return ChordActions(KeyValue(key), modifiers);
}

std::string PasteActions() { return ChordActions("v", {.ctrl = true}); }

std::string TypingActions(const std::string& text) {
  std::vector<std::string> actions;
  for (const std::string& character : Characters(text)) {
    actions.push_back(KeyAction("keyDown", Escaped(character)));
    actions.push_back(KeyAction("keyUp", Escaped(character)));
  }
  return Keyboard(actions);
}

std::string JsonString(const std::string& text) {
  std::string quoted = "\"";
  for (const std::string& character : Characters(text)) quoted += Escaped(character);
  return quoted + "\"";
}

std::string ClickActions(int x, int y) {
  return R"([{"type":"pointer","id":"mouse","parameters":{"pointerType":"mouse"},"actions":[)"
         R"({"type":"pointerMove","x":)" +
         std::to_string(x) + R"(,"y":)" + std::to_string(y) +
         R"(,"origin":"viewport","duration":0},)"
         R"({"type":"pointerDown","button":0},{"type":"pointerUp","button":0}]}])";
}

}  // namespace contract
