/*
 * Owns one settings store per thread, so installing one leaves other threads' stores unchanged.
 */
#include "platform/store/PlayerPrefs.h"

#include <memory>

namespace vf {
namespace {
thread_local std::unique_ptr<SettingsStore> t_store;
}

SettingsStore& PlayerPrefs::Store() {
    if (!t_store) t_store = std::make_unique<SettingsStore>(SettingsStore::OpenInMemory());
    return *t_store;
}

void PlayerPrefs::Install(SettingsStore store) { t_store = std::make_unique<SettingsStore>(std::move(store)); }

// References from Store() dangle after this; the next access starts an empty store.
void PlayerPrefs::Uninstall() { t_store.reset(); }

} // namespace vf
