// The save's value decoders: every key type reads an entry stored with arbitrary content, as a
// damaged or hand-edited save would hold it, and writes back what it read.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "framework/keys/ListCfgKeys.h"
#include "framework/keys/LoadedRange.h"
#include "framework/keys/RewardTypeCfgKey.h"
#include "framework/keys/ScalarCfgKeys.h"

namespace {

// Builds the key over an entry already in the store, decodes it with Val and encodes the result
// again with SetVal, so both directions run on the same value.
template <class Key, class... Args>
void ReadAndWriteBack(Args&&... args) {
    Key key(std::forward<Args>(args)...);
    key.SetVal(key.Val());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static initialiser runs once per process, so logging to stderr is turned off on the first
    // input only.
    static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
    (void)quiet;
    engine::SettingsStore& store = engine::SettingsStore::Instance();
    // The store is shared by the whole process; without this, entries from the previous input
    // would carry over.
    store.DeleteAll();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::int32_t number = 0;
    // Copies at most four bytes. Shorter input leaves the remaining bytes at zero.
    std::memcpy(&number, data, size < sizeof number ? size : sizeof number);
    float real = 0.f;
    // Reuses the same bits as a float, so NaN and infinities can occur too.
    std::memcpy(&real, &number, sizeof real);
    store.SetString("s", text);
    store.SetInt("i", number);
    store.SetFloat("f", real);

    ReadAndWriteBack<Brisk::DoubleCfgKey>("s", 0.0);
    ReadAndWriteBack<Brisk::LongCfgKey>("s", 0);
    ReadAndWriteBack<Brisk::StringCfgKey>("s", "");
    ReadAndWriteBack<Brisk::StrListCfgKey>("s", std::vector<std::string>{});
    ReadAndWriteBack<Brisk::IntListCfgKey>("s", std::vector<std::int32_t>{});
    ReadAndWriteBack<Brisk::DoubleListCfgKey>("s", std::vector<double>{});
    ReadAndWriteBack<Brisk::ListCfgKey>("s", std::vector<Json::Value>{});
    ReadAndWriteBack<Brisk::IntCfgKey>("i", 0);
    ReadAndWriteBack<Brisk::BoolCfgKey>("i", false);
    ReadAndWriteBack<Brisk::FloatCfgKey>("f", 0.f);
    ReadAndWriteBack<Kiln::RewardTypeCfgKey>("i", Kiln::RewardType::Coin);
    // The load-time range checks on the same damaged values.
    store.SetString("s", text);
    // Stored again, because the write-backs above may have replaced the original number.
    store.SetInt("i", number);
    Brisk::DoubleCfgKey balance("s", 0.0);
    Brisk::ClampLoaded(balance, 0.0, 1e300);
    Brisk::IntCfgKey count("i", 0);
    Brisk::ClampLoaded(count, 0, 1000);
    // For a list key, the same two bounds are given for the elements' type.
    Brisk::IntListCfgKey list("s", {});
    Brisk::ClampLoaded(list, 0, 1000);
    return 0;
}
