#include "chart/PixelOutlines.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <utility>

namespace numchart {
namespace {

struct Edge {
  PixelPoint from;
  PixelPoint to;
};

struct Run {
  int left;
  int right;  // excluded
  int y;
};

std::vector<Run> RowRuns(const std::set<std::pair<int, int>>& rowsFirst) {
  std::vector<Run> runs;
  for (const auto& [y, x] : rowsFirst) {
    if (!runs.empty() && runs.back().y == y && runs.back().right == x) {
      ++runs.back().right;
    } else {
      runs.push_back({x, x + 1, y});
    }
  }
  return runs;
}

// The edges between set and unset pixels, each in the direction that keeps its pixel on the
// right, numbered as the rectangles of the runs list their sides: top, right, bottom, left.
std::vector<Edge> BoundaryEdges(const std::vector<Run>& runs,
                                const std::set<std::pair<int, int>>& rowsFirst) {
  const auto isSet = [&](int x, int y) { return rowsFirst.count({y, x}) != 0; };
  std::vector<Edge> edges;
  for (const Run& run : runs) {
    for (int x = run.left; x < run.right; ++x) {
      if (!isSet(x, run.y - 1)) edges.push_back({{x, run.y}, {x + 1, run.y}});
    }
    edges.push_back({{run.right, run.y}, {run.right, run.y + 1}});
    for (int x = run.right - 1; x >= run.left; --x) {
      if (!isSet(x, run.y + 1)) edges.push_back({{x + 1, run.y + 1}, {x, run.y + 1}});
    }
    edges.push_back({{run.left, run.y + 1}, {run.left, run.y}});
  }
  return edges;
}

PixelPoint Direction(const Edge& edge) {
  return {edge.to.x - edge.from.x, edge.to.y - edge.from.y};
}

// A corner point with two edges leaving it joins two pixels that touch diagonally: the
// sharp right turn keeps each pixel's outline to itself.
std::size_t NextEdge(const std::vector<Edge>& edges,
                     const std::multimap<std::pair<int, int>, std::size_t>& leaving,
                     std::size_t edge) {
  const auto [first, last] = leaving.equal_range({edges[edge].to.x, edges[edge].to.y});
  const PixelPoint heading = Direction(edges[edge]);
  const PixelPoint rightTurn{-heading.y, heading.x};
  std::size_t next = first->second;
  for (auto it = first; it != last; ++it) {
    if (Direction(edges[it->second]) == rightTurn) next = it->second;
  }
  return next;
}

// A corner on the straight line from the one before to the new one is dropped.
void AddCorner(Outline& outline, PixelPoint corner) {
  if (outline.size() >= 2) {
    const PixelPoint first = outline[outline.size() - 2];
    const PixelPoint middle = outline.back();
    const long long cross = static_cast<long long>(corner.x - first.x) * (middle.y - first.y) -
                            static_cast<long long>(corner.y - first.y) * (middle.x - first.x);
    if (cross == 0) {
      outline.back() = corner;
      return;
    }
  }
  outline.push_back(corner);
}

}  // namespace

std::vector<Outline> PixelOutlines(std::span<const PixelPoint> pixels) {
  std::set<std::pair<int, int>> rowsFirst;
  for (const PixelPoint pixel : pixels) rowsFirst.insert({pixel.y, pixel.x});
  const std::vector<Edge> edges = BoundaryEdges(RowRuns(rowsFirst), rowsFirst);
  std::multimap<std::pair<int, int>, std::size_t> leaving;
  for (std::size_t i = 0; i < edges.size(); ++i)
    leaving.insert({{edges[i].from.x, edges[i].from.y}, i});

  std::vector<Outline> outlines;
  std::vector<bool> traced(edges.size(), false);
  for (std::size_t start = 0; start < edges.size(); ++start) {
    if (traced[start]) continue;
    Outline outline{edges[start].from};
    std::size_t edge = start;
    do {
      traced[edge] = true;
      AddCorner(outline, edges[edge].to);
      edge = NextEdge(edges, leaving, edge);
    } while (edge != start);
    outline.pop_back();  // the way back to the first corner
    outlines.push_back(std::move(outline));
  }
  return outlines;
}

}  // namespace numchart
