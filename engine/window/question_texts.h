// The fixed texts the question window shows or asks with.
#pragma once

namespace drill::texts {

inline constexpr const char16_t* kDatePrompt = u"８がつ１にちだったら、８／１といれましょう。";
inline constexpr const char16_t* kDateTitle = u"－－\u3000きょうはなんがつなんにちですか。\u3000－－";
inline constexpr const char16_t* kIdPrompt = u"あなたのＩＤをいれましょう。";
inline constexpr const char16_t* kIdTitle = u"－－\u3000あなたのＩＤはなんですか。\u3000－－";

inline constexpr const char16_t* kCounterOpen = u"［もんだい";
inline constexpr const char16_t* kCounterClose = u"］";

inline constexpr const char16_t* kRightMark = u"◎";
inline constexpr const char16_t* kWrongMark = u"×";
inline constexpr const char16_t* kOverMark = u"終";

// Told to the teacher when the history file could not be written; the path follows.
inline constexpr const char16_t* kNotSaved = u"学習の記録をファイルに保存できませんでした。";

}  // namespace drill::texts
