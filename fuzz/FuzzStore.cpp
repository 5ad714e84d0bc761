// The save store opened on a file of any bytes, read, written and committed.
// It must never crash or throw: a damaged file is set aside and a fresh save started.
#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path dir = [] {
        engine::log::setEnabled(false);
        fs::path d = fs::temp_directory_path() / ("inkblade-fuzz-store-" + std::to_string(getpid()));
        fs::create_directories(d);
        return d;
    }();
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove(entry.path());
    const fs::path file = dir / "save.db";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    {
        engine::Store store(file.string());
        (void)store.getInt("Coin");
        (void)store.getString("TransInUse");
        store.setInt("Coin", 7);
        store.setString("TransInUse", "bienhinh_bingo");
        if (!store.commit()) return 0;
        store.deleteKey("Coin");
        store.commit();
    }
    // What it left behind opens as a save, and holds the last write.
    engine::Store again(file.string());
    if (again.getString("TransInUse") != "bienhinh_bingo" && again.recoveryNote().empty()) {
        std::fprintf(stderr, "a committed write is lost\n");
        std::abort();
    }
    return 0;
}
