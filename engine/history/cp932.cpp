#include "cp932.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

#include "utf16_text.h"

namespace drill {
namespace {

// One iconv handle per conversion; characters go through it one at a time so that a
// character without a mapping costs only itself.
class Converter {
 public:
  Converter() : cd_(iconv_open("CP932", "UTF-32LE")) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv has no CP932");
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  void Append(char32_t cp, std::string& out) {
    char in[4] = {static_cast<char>(cp & 0xFF), static_cast<char>((cp >> 8) & 0xFF),
                  static_cast<char>((cp >> 16) & 0xFF), static_cast<char>((cp >> 24) & 0xFF)};
    char buf[8];
    char* inp = in;
    char* outp = buf;
    std::size_t inleft = sizeof in, outleft = sizeof buf;
    const std::size_t done = iconv(cd_, &inp, &inleft, &outp, &outleft);
    if (done == static_cast<std::size_t>(-1) || inleft != 0) {
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
      out += '?';
      return;
    }
    out.append(buf, outp);
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::string ToCp932(std::u16string_view text) {
  Converter converter;
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t k = 0; k < text.size();) {
    const CodePointStep step = CodePointAt(text, k);
    if (step.lone_surrogate) {
      out += '?';
    } else {
      converter.Append(step.code_point, out);
    }
    k += step.units;
  }
  return out;
}

}  // namespace drill
