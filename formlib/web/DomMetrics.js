// The web widgetset's page side: text metrics (Dom.h's third section).
mergeInto(LibraryManager.library, {
  $FLMetrics: {
    // Engines round a face's ascent and descent to whole pixels each their own way (11 pixels of
    // Cantarell give a descent of 2 in one and 3 in another): measured at this size, where a
    // rounding is a thousandth of a pixel, and scaled down, the text height is the face's own.
    MEASURED_PIXELS: 1000,
  },
  formlib_text_cell_height__deps: ['$FL', '$FLMetrics'],
  formlib_text_cell_height: function(font) {
    FL.measure = FL.measure || document.createElement('canvas').getContext('2d');
    var context = FL.measure;
    var css = UTF8ToString(font);
    var size = /(\d+(?:\.\d+)?)px/.exec(css);
    var pixels = size ? parseFloat(size[1]) : FLMetrics.MEASURED_PIXELS;
    context.font = css.replace(/\d+(?:\.\d+)?px/, FLMetrics.MEASURED_PIXELS + 'px');
    var metrics = context.measureText('0');
    var scale = pixels / FLMetrics.MEASURED_PIXELS;
    // Ascent and descent whole each, as the desktop's text height adds them.
    return Math.round(metrics.fontBoundingBoxAscent * scale) +
           Math.round(metrics.fontBoundingBoxDescent * scale);
  },
});
