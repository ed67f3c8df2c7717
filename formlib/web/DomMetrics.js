// The web widgetset's page side: text metrics and cursor pictures (Dom.h's third section).
mergeInto(LibraryManager.library, {
  formlib_text_cell_height__deps: ['$FL'],
  formlib_text_cell_height: function(font) {
    FL.measure = FL.measure || document.createElement('canvas').getContext('2d');
    var context = FL.measure;
    context.font = UTF8ToString(font);
    var metrics = context.measureText('0');
    return Math.round(metrics.fontBoundingBoxAscent) + Math.round(metrics.fontBoundingBoxDescent);
  },
  formlib_picture_cursor__deps: ['$FL'],
  formlib_picture_cursor: function(pixels, side, hotSpotX, hotSpotY, fallback) {
    var picture = UTF8ToString(pixels);
    var canvas = document.createElement('canvas');
    canvas.width = canvas.height = side;
    var context = canvas.getContext('2d');
    for (var i = 0; i < picture.length; ++i) {
      if (picture[i] === '.') continue;
      context.fillStyle = picture[i] === 'B' ? '#000' : '#fff';
      context.fillRect(i % side, Math.floor(i / side), 1, 1);
    }
    return FL.text('url(' + canvas.toDataURL() + ') ' + hotSpotX + ' ' + hotSpotY + ', ' +
                   UTF8ToString(fallback));
  },
});
