// The RTF form of an export: code page 1251 declared, "Courier New" in the font table, the
// attributes' colours in the colour table, each styled run in a group of its own, line breaks as
// \par. Every character above 0x7F and every "\", "{" and "}" is escaped, so the file is ASCII.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/core/export_writer.h"

namespace zelta {

inline constexpr const char* kRtfExportTitle = "Zelta Editor RTF export";

class RtfWriter final : public ExportWriter {
 public:
  RtfWriter();
  void Run(std::string_view text, const TokenStyle& style) override;
  void LineBreak() override;
  std::string Document() const override;

 private:
  int ColourIndex(std::uint32_t colour) const;

  std::vector<std::uint32_t> colours_;  // the colour table after its first, default entry
  std::string body_;
};

}  // namespace zelta
