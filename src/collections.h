#pragma once
// The game's two collections. ArrayList is the list used everywhere: it only grows, and its
// items sit at positions 1 to length() in the order they were added. LinkedList holds the shots
// in flight of a ship: a node can unlink itself while a walk over the list stands on it, and the
// walk then goes on with the removed node's next.
#include <cassert>
#include <cstddef>
#include <memory>
#include <vector>

namespace util {

template <class T>
class ArrayList {
public:
    std::size_t length() const { return items_.size(); }

    // Puts obj at position length() + 1.
    void add(T obj) { items_.push_back(std::move(obj)); }

    // The item at a position from 1 to length(), or nullptr outside that range.
    T* at(std::size_t position) {
        return position >= 1 && position <= items_.size() ? &items_[position - 1] : nullptr;
    }
    const T* at(std::size_t position) const {
        return position >= 1 && position <= items_.size() ? &items_[position - 1] : nullptr;
    }

    // The item at a position from 1 to length(); the position must be in range.
    T& operator[](std::size_t position) {
        assert(position >= 1 && position <= items_.size());
        return items_[position - 1];
    }
    const T& operator[](std::size_t position) const {
        assert(position >= 1 && position <= items_.size());
        return items_[position - 1];
    }

    // Walks from position 1 to length().
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const ArrayList&) const = default;

private:
    std::vector<T> items_;
};

template <class T>
ArrayList<T> getArrayList() {
    return {};
}

template <class T>
class LinkedList;

template <class T>
class LinkedListNode {
public:
    T value;

    // The list the node was added to; empty once that list is gone.
    std::shared_ptr<LinkedList<T>> list() const { return list_.lock(); }
    // Neighbours. A removed node keeps the ones it had, so a walk can step on from it; prev is
    // empty once the node before it has been released.
    const std::shared_ptr<LinkedListNode>& next() const { return next_; }
    std::shared_ptr<LinkedListNode> prev() const { return prev_.lock(); }

    // Unlinks the node from its list. A node is removed at most once.
    void remove();

    LinkedListNode(std::weak_ptr<LinkedList<T>> list, T v) : value(std::move(v)), list_(std::move(list)) {}

private:
    friend class LinkedList<T>;
    std::weak_ptr<LinkedList<T>> list_;
    std::weak_ptr<LinkedListNode> prev_;
    std::shared_ptr<LinkedListNode> next_;
    bool removed_ = false;
};

template <class T>
class LinkedList : public std::enable_shared_from_this<LinkedList<T>> {
public:
    using Node = LinkedListNode<T>;

    LinkedList() = default;
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;
    // Unlinks the chain one node at a time, so a long list never recurses on release.
    ~LinkedList() {
        std::shared_ptr<Node> node = std::move(first_);
        last_.reset();
        while (node && node.use_count() == 1) node = std::move(node->next_);
    }

    std::size_t length() const { return length_; }
    const std::shared_ptr<Node>& first() const { return first_; }
    const std::shared_ptr<Node>& last() const { return last_; }

    // Appends a new node holding obj at the tail.
    void add(T obj) {
        auto node = std::make_shared<Node>(this->weak_from_this(), std::move(obj));
        if (length_ == 0) {
            first_ = node;
        } else {
            last_->next_ = node;
            node->prev_ = last_;
        }
        last_ = std::move(node);
        ++length_;
    }

private:
    friend class LinkedListNode<T>;
    std::shared_ptr<Node> first_;
    std::shared_ptr<Node> last_;
    std::size_t length_ = 0;
};

template <class T>
std::shared_ptr<LinkedList<T>> getLinkedList() {
    return std::make_shared<LinkedList<T>>();
}

template <class T>
void LinkedListNode<T>::remove() {
    assert(!removed_ && "a list node was removed twice");
    if (removed_) return;
    removed_ = true;
    const auto owner = list_.lock();
    if (!owner) return;
    auto& list = *owner;
    if (list.length_ > 1) {
        const auto previous = prev_.lock();
        if (!previous) {
            list.first_ = next_;
            next_->prev_.reset();
        } else {
            previous->next_ = next_;
        }
        if (!next_) {
            list.last_ = previous;
            previous->next_.reset();
        } else {
            next_->prev_ = prev_;
        }
        --list.length_;
    } else if (list.length_ == 1) {
        list.first_.reset();
        list.last_.reset();
        list.length_ = 0;
    }
}

}  // namespace util
