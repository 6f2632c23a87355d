#pragma once
// Saves the preference store at the end of every frame that changed it, and at shut-down.

#include "engine/app/Module.h"
#include "engine/platform/PreferenceStore.h"

namespace engine {

class PreferenceStoreModule : public Module {
  public:
    void OnEndFrame() override { SaveIfOpen(); }
    void OnShutdown() override { SaveIfOpen(); }

  private:
    static void SaveIfOpen() {
        if (PreferenceStore* store = PreferenceStore::CurrentIfOpen()) {
            store->Save();
        }
    }
};

}  // namespace engine
