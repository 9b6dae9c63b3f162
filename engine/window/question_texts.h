// The fixed texts the question window asks with; the marks and the counter are the exercise's.
#pragma once

namespace drill::texts {

inline constexpr const char16_t* kDatePrompt = u"８がつ１にちだったら、８／１といれましょう。";
inline constexpr const char16_t* kDateTitle = u"－－\u3000きょうはなんがつなんにちですか。\u3000－－";
inline constexpr const char16_t* kIdPrompt = u"あなたのＩＤをいれましょう。";
inline constexpr const char16_t* kIdTitle = u"－－\u3000あなたのＩＤはなんですか。\u3000－－";

// Told to the teacher when the history file could not be written; the path follows.
inline constexpr const char16_t* kNotSaved = u"学習の記録をファイルに保存できませんでした。";

}  // namespace drill::texts
