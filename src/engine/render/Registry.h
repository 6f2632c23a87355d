#pragma once
// A list of live components of one kind with O(1) add and remove (the position is kept in
// the component), so the renderer walks them without searching the scene.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::detail {

template <class T>
class Registry {
  public:
    void Add(T* item, std::size_t& index) {
        if (index != SIZE_MAX) {
            return;
        }
        index = items_.size();
        items_.push_back(item);
    }
    // `indexOf` reads an item's stored position so the moved item can be updated.
    template <class IndexOf>
    void Remove(std::size_t& index, IndexOf indexOf) {
        if (index == SIZE_MAX || index >= items_.size()) {
            index = SIZE_MAX;
            return;
        }
        T* last = items_.back();
        items_[index] = last;
        indexOf(last) = index;
        items_.pop_back();
        index = SIZE_MAX;
    }
    const std::vector<T*>& items() const { return items_; }

  private:
    std::vector<T*> items_;
};

}  // namespace engine::detail
