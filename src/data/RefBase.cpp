/*
 * Reads typed values out of the table line being loaded. The getters share one path: Cell finds
 * the text through the static lineValue, which the loader sets around LoadByLine, so they work
 * only during a load and for one record at a time.
 */
#include "data/RefBase.h"

#include "engine/io/TextFormat.h"

namespace Kiln {

void RefBase::LoadByLine(const RecordView&, int loadLine) {
    line = loadLine;
}

const std::string* RefBase::Cell(std::string_view key) const {
    // Null means no load is running or the column is absent; an empty cell is still a valid
    // pointer.
    if (!lineValue || !lineValue->table) return nullptr;
    return lineValue->table->Cell(*lineValue->record, key);
}

void RefBase::ReportCell(std::string_view key, std::string_view text) const {
    engine::Log::Error("表\"" + ClassName() + "\"：第" + std::to_string(line) + "行第" + std::string(key) +
                       "列数据填写错误: " + std::string(text));
}

int RefBase::GetInt(std::string_view key) const {
    const std::string* cell = Cell(key);
    if (!cell) {
        ReportCell(key, "");
        return 0;
    }
    // Text that does not parse becomes 0 without a log entry; only a missing cell is reported.
    return engine::text::ParseInt(*cell).value_or(0);
}

float RefBase::GetFloat(std::string_view key) const {
    const std::string* cell = Cell(key);
    if (!cell) {
        ReportCell(key, "");
        return 0.f;
    }
    return static_cast<float>(engine::text::ParseDouble(*cell).value_or(0.0));
}

std::string RefBase::GetString(std::string_view key) const {
    const std::string* cell = Cell(key);
    if (!cell) {
        ReportCell(key, "");
        return {};
    }
    return *cell;
}

}  // namespace Kiln
