// qxpewriter OUTPUT [--pe32plus] [--file-version A.B.C.D] [--product-version A.B.C.D]
//                   [--string NAME=VALUE]... [--no-version] [--rcdata TEXT]
// Writes an executable whose version resource has the given numbers and
// strings (the product version defaults to the file version). --no-version
// leaves the version resource out; --rcdata adds a resource of type 10,
// name 1 holding TEXT, so that a file without a version resource can still
// have resources.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "pe_image.h"

namespace {

// Takes one to four parts of at most 65535 each and fills the rest with zeros: "6.1" gives 6, 1,
// 0, 0. On failure some parts may already be overwritten, which does no harm as main then stops.
bool ParseVersion(const char *text, std::uint16_t (&out)[4]) {
  std::istringstream in(text);
  for (int i = 0; i < 4; ++i) {
    unsigned long part = 0;
    if (!(in >> part) || part > 0xFFFF) return false;
    out[i] = static_cast<std::uint16_t>(part);
    if (i < 3 && in.peek() == '.') in.get();
    if (in.peek() == EOF) {
      for (int j = i + 1; j < 4; ++j) out[j] = 0;
      return true;
    }
  }
  // Reached just after four parts with text left over, so "1.2.3.4.5" is refused.
  return in.peek() == EOF;
}

bool Ascii(const std::string &text, std::u16string *out) {
  out->clear();
  // The unsigned type matters: where char is signed, bytes from 0x80 up would be negative and pass
  // the test. Below 0x80 a byte equals its UTF-16 unit, so no conversion is needed.
  for (unsigned char c : text) {
    if (c >= 0x80) return false;
    out->push_back(c);
  }
  return true;
}

// Returns the exit code 2 so that main can return the call itself; a failed write exits with 1.
int Usage(const char *why) {
  std::cerr << "qxpewriter: " << why
            << "\nusage: qxpewriter OUTPUT [--pe32plus] [--file-version A.B.C.D] [--product-version A.B.C.D]"
               " [--string NAME=VALUE]... [--no-version] [--rcdata TEXT]\n";
  return 2;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) return Usage("no output file");
  qx::pe_writer::ImageDescription image;
  qx::pe_writer::VersionDescription version;
  bool withVersion = true, productGiven = false;
  for (int i = 2; i < argc; ++i) {
    const std::string option = argv[i];
    // An option that needs a value but comes last matches no branch that requires one, and so ends
    // as an unknown option.
    const bool hasValue = i + 1 < argc;
    if (option == "--pe32plus") {
      image.pe32plus = true;
    } else if (option == "--no-version") {
      withVersion = false;
    } else if (option == "--file-version" && hasValue) {
      if (!ParseVersion(argv[++i], version.fileVersion)) return Usage("bad file version");
    } else if (option == "--product-version" && hasValue) {
      if (!ParseVersion(argv[++i], version.productVersion)) return Usage("bad product version");
      productGiven = true;
    } else if (option == "--string" && hasValue) {
      const std::string pair = argv[++i];
      // Splits at the first equals sign, so the value may hold more of them: "A=B=C" is name A
      // with value "B=C".
      const size_t equals = pair.find('=');
      std::u16string name, value;
      if (equals == std::string::npos || !Ascii(pair.substr(0, equals), &name) ||
          !Ascii(pair.substr(equals + 1), &value))
        return Usage("a string is NAME=VALUE, in ASCII");
      version.strings.emplace_back(name, value);
    } else if (option == "--rcdata" && hasValue) {
      const std::string text = argv[++i];
      // The text's bytes go in as they are, without a terminating zero.
      image.resources.push_back({10, 1, 0x0409, std::vector<std::uint8_t>(text.begin(), text.end())});
    } else {
      return Usage(("unknown option " + option).c_str());
    }
  }
  // Done after the loop so that the order of the options does not matter: --file-version may come
  // last and still set both.
  if (!productGiven)
    std::copy(std::begin(version.fileVersion), std::end(version.fileVersion), version.productVersion);
  if (withVersion)
    image.resources.push_back({16, 1, version.language, qx::pe_writer::BuildVersionResource(version)});
  // The output is opened after all options are parsed and the image is built, so a usage error
  // leaves an existing file untouched.
  const std::vector<std::uint8_t> bytes = qx::pe_writer::BuildImage(image);
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // One test covers both a failed open and a failed write, since either leaves the stream in a
  // failed state.
  if (!out) {
    std::cerr << "qxpewriter: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
