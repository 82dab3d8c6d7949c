/// Saves draw calls without changing the picture: quads join an earlier run of the same material when nothing that is
/// drawn in between lies under them. Six trays, each a tub with a label, become six tubs and then six labels.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Batcher {
public:
    /// Once it has seen a list as long, it does not allocate.
    void regroup(DrawList& list);

private:
    /// Successive quads of a run that lie on one another, and so move together.
    struct Piece {
        DrawList::Run quads;
        /// The pixels that they can touch.
        Bounds extent;
        std::size_t batch = 0;
    };

    /// False when there are too many.
    bool cutIntoPieces(const DrawList& list);
    /// The first batch in which the piece is still drawn over all the earlier ones that it overlaps.
    std::size_t earliestBatchFor(const Piece& piece) const;
    std::size_t join(const DrawList::Run& run, std::size_t earliest);
    void moveQuads(DrawList& list);

    std::vector<Piece> pieces_;
    std::vector<DrawList::Run> batches_;
    std::vector<Quad> quads_;
};

}  // namespace engine
