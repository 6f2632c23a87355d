#pragma once
// Hands the preference store's changes to its writer at the end of every frame that changed it;
// at shut-down waits until they are on the disk.

#include "engine/app/Module.h"
#include "engine/platform/PreferenceStore.h"

namespace engine {

class PreferenceStoreModule : public Module {
  public:
    void OnEndFrame() override {
        if (PreferenceStore* store = PreferenceStore::CurrentIfOpen()) {
            store->Save();
        }
    }
    void OnShutdown() override {
        if (PreferenceStore* store = PreferenceStore::CurrentIfOpen()) {
            store->Flush();
        }
    }
};

}  // namespace engine
