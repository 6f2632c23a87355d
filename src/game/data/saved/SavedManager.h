#pragma once
// The shape every saved-data manager shares: static, one per run, its documents read once
// (until DeleteData or ResetForNewRun), each change written whole.
//
//   class ModeDataManager : public saved::SavedManager<ModeDataManager> {
//       ...its records, and what the game may ask and change...
//     private:
//       friend SavedManager;
//       static void StartFresh();  // no usable document: fill in a first start's values, save
//       inline static saved::Document<DataList> _document{"ModeDataManager", "ModeLevel"};
//   };
//
// A manager with one document is read by Read() below: a missing document starts fresh, a
// repaired one is saved again at once. A manager with more documents lists them in a
// Documents() of its own (std::tie, in the order they are written) and reads them in its own
// Read(); one that must do more on saving (or after an unchanged read) declares its own
// SaveData() (or KeptAsStored()). The values read are checked by each record's Validate (see
// Document.h): that is the place for a manager's rules on what it loads.

#include <tuple>
#include <utility>

#include "game/data/saved/Document.h"

namespace game::saved {

template <class Derived>
class SavedManager {
  public:
    static void LoadData() {
        if (loaded_) {
            return;
        }
        Derived::Read();
        loaded_ = true;
    }
    static void SaveData() {
        std::apply([](auto&... document) { (document.Save(), ...); }, Derived::Documents());
    }
    // Deletes the documents' keys and starts again from the defaults.
    static void DeleteData() {
        std::apply([](auto&... document) { (document.Delete(), ...); }, Derived::Documents());
        loaded_ = false;
        LoadData();
    }
    // Forgets what was loaded, without touching the store (a fresh run: tests, tools).
    static void ResetForNewRun() {
        loaded_ = false;
        std::apply([](auto&... document) { (document.Reset(), ...); }, Derived::Documents());
    }
    static bool IsLoaded() { return loaded_; }

  protected:
    // The documents in the order they are written; a manager with one names it `_document`.
    static auto Documents() { return std::tie(Derived::_document); }
    static void Read() {
        switch (std::get<0>(Derived::Documents()).Load()) {
            case DocumentState::Missing:
                Derived::StartFresh();
                break;
            case DocumentState::Repaired:
                Derived::SaveData();
                break;
            case DocumentState::Read:
                Derived::KeptAsStored();
                break;
        }
    }
    static void KeptAsStored() {}
    // Sets one member of a document's record and saves.
    template <class R, class T, class U>
    static void Store(Document<R>& document, T R::*member, U value) {
        (*document).*member = std::move(value);
        Derived::SaveData();
    }
    // Raises `member` of the list entry under `key` to `value` (an equal value too) and saves;
    // false without an entry or when `value` is below.
    template <class L, class E>
    static bool Raise(Document<L>& document, int key, int E::*member, int value) {
        E* entry = document->Find(key);
        if (!entry || value < entry->*member) {
            return false;
        }
        entry->*member = value;
        Derived::SaveData();
        return true;
    }

  private:
    inline static bool loaded_ = false;
};

}  // namespace game::saved
