#pragma once
// One saved document: a record stored under a key of the preference store, starting from the
// record's defaults, read tolerantly (see SavedDocument.h) and written whole.
//
// What the record may add, each found by name:
//   void Validate(saved::DocumentReader&)  checks the values read (on the record or its entries)
//   void Index(std::string_view owner)     indexes what a stored document brought (KeyedList)

#include <string_view>

#include "engine/platform/PreferenceStore.h"
#include "game/data/saved/SavedDocument.h"

namespace game::saved {

template <class R>
class Document {
  public:
    // `owner` (the manager's class name) and `key` name the document in log lines.
    Document(std::string_view owner, std::string_view key) : owner_(owner), key_(key) {}

    R& operator*() { return record_; }
    const R& operator*() const { return record_; }
    R* operator->() { return &record_; }
    const R* operator->() const { return &record_; }

    // Reads the stored document over the current record.
    DocumentState Load() {
        DocumentState state = LoadDocument(owner_, key_, record_);
        if constexpr (requires { record_.Index(owner_); }) {
            if (state != DocumentState::Missing) {
                record_.Index(owner_);
            }
        }
        return state;
    }
    // Writes the record (no flush: the store saves at the end of the frame), as text straight
    // from the record: the score is saved several times a play.
    void Save() const { WriteRecord(key_, record_); }
    // Back to the defaults; the store keeps its key.
    void Reset() { record_ = R{}; }
    // Removes the key from the store and goes back to the defaults.
    void Delete() {
        engine::PreferenceStore::Current().DeleteKey(key_);
        Reset();
    }

  private:
    std::string_view owner_;
    std::string_view key_;
    R record_{};
};

}  // namespace game::saved
