#pragma once

#include "editor/map_pictures.h"
#include "surface/surface24.h"

namespace corvennel {

// The map view's pictures at one zoom: every 25-pixel picture shrunk to
// `cellPixels` a cell by taking the pixel nearest to each new one, so that a cell, a mask and
// its picture still line up. At 25 pixels a cell they are copies as they are.
class ScaledMapPictures {
  public:
    ScaledMapPictures(const MapPictures& full, int cellPixels);
    ScaledMapPictures(const ScaledMapPictures&) = delete;
    ScaledMapPictures& operator=(const ScaledMapPictures&) = delete;

    int CellPixels() const { return cellPixels_; }
    // The pictures, to draw the map view with at this zoom.
    MapPictures Pictures() const { return {&tileset_, &keys_, &items_, &special_}; }

  private:
    int cellPixels_;
    Surface24 tileset_, keys_, items_, special_;
};

} // namespace corvennel
