// Build-time program: draws the legend from the game's tables and writes it as a baseline JPEG,
// which the program embeds and decodes for the pay-table window.
//   make_legend <out.jpg> <scale> [rules]   (the pays and lines, or the rules page)
#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <string>

#include <jpeglib.h>

#include "LegendPainter.h"
#include "kit/Artwork.h"

namespace {

bool WriteJpeg(const QImage& picture, const char* path) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path, "wb"), &std::fclose);
    if (!file) return false;
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file.get());
    jpeg.image_width = static_cast<JDIMENSION>(rgb.width());
    jpeg.image_height = static_cast<JDIMENSION>(rgb.height());
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 92, TRUE);
    // Full-resolution colour: the red line squares and red captions keep their edges.
    jpeg.comp_info[0].h_samp_factor = 1;
    jpeg.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(jpeg.next_scanline)));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const bool rules = argc == 4 && std::string(argv[3]) == "rules";
    if (argc != 3 && !rules) {
        std::fprintf(stderr, "usage: make_legend <out.jpg> <scale> [rules]\n");
        return 2;
    }
    zebrovanta::RegisterGameFont(zebrovanta::ItalicFaces::With);
    const int scale = std::atoi(argv[2]);
    if (scale < 1 || scale > 4) return 2;
    const QImage page =
        rules ? zebrovanta::legend::DrawRules(scale) : zebrovanta::legend::DrawLegend(scale);
    return WriteJpeg(page, argv[1]) ? 0 : 1;
}
