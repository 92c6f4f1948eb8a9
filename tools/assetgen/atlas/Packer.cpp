#include "atlas/Packer.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace assetgen {

int Placement::storedWidth() const { return rotated ? height : width; }
int Placement::storedHeight() const { return rotated ? width : height; }

namespace {

struct Node {
    int x, y, width;
};

// Skyline packer for one candidate image size; cells include the padding on every side.
class Skyline {
public:
    Skyline(int w, int h) : width_(w), height_(h) { nodes_.push_back({0, 0, w}); }

    std::optional<std::pair<int, int>> insert(int w, int h) {
        int bestIndex = -1, bestX = 0, bestY = 0, bestTop = 0;
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            const int x = nodes_[i].x;
            if (x + w > width_) break;
            int y = 0, spanned = 0;
            for (std::size_t j = i; spanned < w; ++j) {
                y = std::max(y, nodes_[j].y);
                spanned += nodes_[j].width;
            }
            if (y + h > height_) continue;
            if (bestIndex < 0 || y + h < bestTop || (y + h == bestTop && x < bestX)) {
                bestIndex = static_cast<int>(i);
                bestX = x;
                bestY = y;
                bestTop = y + h;
            }
        }
        if (bestIndex < 0) return std::nullopt;
        place(bestIndex, bestX, bestY + h, w);
        return std::make_pair(bestX, bestY);
    }

private:
    void place(int index, int x, int top, int w) {
        nodes_.insert(nodes_.begin() + index, {x, top, w});
        for (std::size_t i = index + 1; i < nodes_.size();) {
            const int covered = x + w - nodes_[i].x;
            if (covered <= 0) break;
            if (covered >= nodes_[i].width) {
                nodes_.erase(nodes_.begin() + i);
            } else {
                nodes_[i].x += covered;
                nodes_[i].width -= covered;
                break;
            }
        }
        for (std::size_t i = 0; i + 1 < nodes_.size();) {  // merge level neighbours
            if (nodes_[i].y == nodes_[i + 1].y) {
                nodes_[i].width += nodes_[i + 1].width;
                nodes_.erase(nodes_.begin() + i + 1);
            } else {
                ++i;
            }
        }
    }

    int width_, height_;
    std::vector<Node> nodes_;
};

bool laidOnSide(const PackInput& p) { return p.height * 2 > p.width * 3; }

// Packs at width `w`, as tall as it needs (up to the largest side); the image's height is the
// foot of its lowest cell, so no row is kept for nothing.
std::optional<PackResult> tryPack(const std::vector<PackInput>& pictures,
                                  const std::vector<std::size_t>& order, int w) {
    Skyline sky(w, kMaxImageSide);
    PackResult result{w, 0, std::vector<Placement>(pictures.size())};
    for (std::size_t index : order) {
        const PackInput& p = pictures[index];
        // Tall pictures lie on their side; others turn only where nothing else fits.
        bool rotated = laidOnSide(p);
        auto cell = [&](bool turned) {
            return std::make_pair((turned ? p.height : p.width) + 2 * kPackPadding,
                                  (turned ? p.width : p.height) + 2 * kPackPadding);
        };
        auto [sw, sh] = cell(rotated);
        auto spot = sky.insert(sw, sh);
        if (!spot && !rotated) {
            rotated = true;
            std::tie(sw, sh) = cell(true);
            spot = sky.insert(sw, sh);
        }
        if (!spot) return std::nullopt;
        result.placements[index] = {spot->first + kPackPadding, spot->second + kPackPadding,
                                    rotated, p.width, p.height};
        result.imageHeight = std::max(result.imageHeight, spot->second + sh);
    }
    return result;
}

}  // namespace

std::optional<PackResult> pack(const std::vector<PackInput>& pictures) {
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    auto storedHeight = [&](std::size_t i) {
        return laidOnSide(pictures[i]) ? pictures[i].width : pictures[i].height;
    };
    auto storedWidth = [&](std::size_t i) {
        return laidOnSide(pictures[i]) ? pictures[i].height : pictures[i].width;
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (storedHeight(a) != storedHeight(b)) return storedHeight(a) > storedHeight(b);
        return storedWidth(a) > storedWidth(b);
    });

    // Every width from the widest picture as it lies is tried (narrower ones would turn pictures
    // only to save width): the least area wins, and among equal areas the narrower image, whose
    // rows cost less where only one frame's rows are kept (a battle's backdrop). No pack is lower
    // than the largest of its pictures' shorter sides, so the search ends where even that height
    // at this width would be no smaller.
    int narrowest = 1, lowest = 1;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        narrowest = std::max(narrowest, storedWidth(i) + 2 * kPackPadding);
        const PackInput& p = pictures[i];
        lowest = std::max(lowest, std::min(p.width, p.height) + 2 * kPackPadding);
    }
    std::optional<PackResult> best;
    auto area = [](const PackResult& r) { return 1ll * r.imageWidth * r.imageHeight; };
    for (int w = narrowest; w <= kMaxImageSide; ++w) {
        if (best && 1ll * w * lowest >= area(*best)) break;
        auto result = tryPack(pictures, order, w);
        if (result && (!best || area(*result) < area(*best))) best = std::move(result);
    }
    return best;
}

}  // namespace assetgen
