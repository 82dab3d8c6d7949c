/*
 * Reorders the quads of a draw list so that runs of one material merge, while quads that overlap
 * keep their order. Runs are cut into pieces, each piece is given a batch, and the quads are then
 * copied batch by batch. The list stays as it was when it is short, has too many pieces or would
 * gain nothing.
 */
#include "engine/render/Batcher.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Every piece is compared with every earlier one, which past this many would cost more than the calls it saves.
constexpr std::size_t kMostPieces = 600;

}  // namespace

void Batcher::regroup(DrawList& list) {
    if (list.runs.size() < 3 || !cutIntoPieces(list)) return;
    batches_.clear();
    for (Piece& piece : pieces_) piece.batch = join(piece.quads, earliestBatchFor(piece));
    if (batches_.size() < list.runs.size()) moveQuads(list);
}

bool Batcher::cutIntoPieces(const DrawList& list) {
    pieces_.clear();
    for (const DrawList::Run& run : list.runs) {
        for (std::size_t quad = run.firstQuad; quad < run.firstQuad + run.quadCount; ++quad) {
            // What the scissor cuts off is not drawn, so it cannot overlap anything.
            const Bounds extent = list.quads[quad].extent().intersected(list.clips[run.material.clip].scissor);
            if (quad == run.firstQuad || !extent.overlaps(pieces_.back().extent)) {
                if (pieces_.size() == kMostPieces) return false;
                pieces_.push_back({{run.material, quad}, extent});
            }
            pieces_.back().extent = pieces_.back().extent.united(extent);
            ++pieces_.back().quads.quadCount;
        }
    }
    return true;
}

std::size_t Batcher::earliestBatchFor(const Piece& piece) const {
    std::size_t earliest = 0;
    for (const Piece* earlier = pieces_.data(); earlier != &piece; ++earlier) {
        // Sharing a batch with an overlapped piece is fine, since pieces keep their order within
        // it. Over pieces in batches 0 and 2, the answer is 2.
        if (earlier->batch > earliest && earlier->extent.overlaps(piece.extent)) earliest = earlier->batch;
    }
    return earliest;
}

std::size_t Batcher::join(const DrawList::Run& run, std::size_t earliest) {
    const auto accepts = [&run](const DrawList::Run& batch) {
        return batch.material == run.material && batch.quadCount + run.quadCount <= DrawList::kMaxQuadsInRun;
    };
    // Later batches are drawn later still, so they are allowed too.
    std::size_t index = earliest;
    while (index < batches_.size() && !accepts(batches_[index])) ++index;
    if (index == batches_.size()) batches_.push_back({run.material});
    batches_[index].quadCount += run.quadCount;
    return index;
}

void Batcher::moveQuads(DrawList& list) {
    std::size_t next = 0;
    for (DrawList::Run& batch : batches_) {
        batch.firstQuad = next;
        // Counts become starting points: batches of 2 and 3 quads begin at 0 and 2. Each count
        // restarts at zero to mark how far its batch is filled.
        next += std::exchange(batch.quadCount, 0);
    }

    quads_.resize(list.quads.size());
    // Pieces and covers both come in the order in which they were drawn.
    auto cover = list.covers.begin();
    for (const Piece& piece : pieces_) {
        DrawList::Run& batch = batches_[piece.batch];
        const std::size_t from = piece.quads.firstQuad, to = batch.firstQuad + batch.quadCount;
        std::copy_n(&list.quads[from], piece.quads.quadCount, &quads_[to]);
        for (; cover != list.covers.end() && cover->quad < from + piece.quads.quadCount; ++cover) {
            // A cover on quad 12, in a piece that moves from 10 to 4, ends up on 6.
            cover->quad = cover->quad - from + to;
        }
        batch.quadCount += piece.quads.quadCount;
    }
    list.quads.swap(quads_);
    list.runs.swap(batches_);
    // Pieces may have changed places, so the covers are put back in drawing order.
    std::ranges::sort(list.covers, {}, &DrawList::Cover::quad);
}

}  // namespace engine
