// The web widgetset's page side: text metrics (Dom.h's third section).
mergeInto(LibraryManager.library, {
  formlib_text_cell_height__deps: ['$FL'],
  formlib_text_cell_height: function(font) {
    FL.measure = FL.measure || document.createElement('canvas').getContext('2d');
    var context = FL.measure;
    context.font = UTF8ToString(font);
    var metrics = context.measureText('0');
    return Math.round(metrics.fontBoundingBoxAscent) + Math.round(metrics.fontBoundingBoxDescent);
  },
});
