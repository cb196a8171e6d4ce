#pragma once

#include <map>
#include <utility>
#include <vector>

// The top-left corners of equal cells, in board pixels.
using cellCorners = std::vector<std::pair<int, int>>;

// A set of cells drawn as one piece: pulled in from its outer edges by a gap, convex corners
// rounded, and no seam where two cells of the piece touch. Cells join when one starts exactly
// one cell width or height from another, so pieces off the grid work too.
class roundedPiece {
public:
    roundedPiece(const cellCorners& cells, int cellWidth, int cellHeight, float gap, float radius);

    struct probe {
        float distance;  // signed, negative inside; exact up to about one cell away
        float nx;        // unit direction out of the piece at the nearest outline point
        float ny;
    };
    probe measure(float x, float y) const;
    // Inside, the distance is only told down to the corner radius: deeper points report that.
    float distance(float x, float y) const { return measure(x, y).distance; }

    bool empty() const { return rects.empty(); }
    // Pixel box of the cells, right and bottom exclusive.
    int left = 0, top = 0, right = 0, bottom = 0;

private:
    struct box {
        float x0, y0, x1, y1;
    };
    // A concave corner of the outline, at q, opening toward (sx, sy): the small square there
    // is filled except for a disc, so the corner curves instead of meeting at a point.
    struct fillet {
        float qx, qy, sx, sy;
    };
    std::pair<int, int> bucketOf(float x, float y) const;

    int w;
    int h;
    float round;
    float bend;
    std::vector<box> rects;  // the piece shrunk by gap + radius; the outline lies radius away
    std::vector<fillet> fillets;
    std::map<std::pair<int, int>, std::vector<int>> buckets;        // rects by cell
    std::map<std::pair<int, int>, std::vector<int>> filletBuckets;  // fillets by cell
};
