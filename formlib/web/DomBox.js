// The web widgetset's page side: the message box, a modal <dialog> (Dom.h's fourth section).
mergeInto(LibraryManager.library, {
  $FLBox: {boxes: {}},

  formlib_message_box__deps: ['$FL', '$FLBox', 'formlib_box_dismissed'],
  formlib_message_box: function(box, text, caption, errorIcon) {
    var dialog = document.createElement('dialog');
    dialog.className = 'fl-box';
    var title = document.createElement('div');
    title.className = 'fl-caption';
    title.id = 'fl-box-caption' + box;
    title.textContent = UTF8ToString(caption);
    var message = document.createElement('p');
    message.id = 'fl-box-message' + box;
    message.className = 'fl-box-message';
    message.textContent = UTF8ToString(text);
    var icon = document.createElement('div');
    icon.className = errorIcon ? 'fl-box-icon fl-stop' : 'fl-box-icon';
    icon.setAttribute('aria-hidden', 'true');
    var ok = document.createElement('button');
    ok.type = 'button';
    ok.className = 'fl-box-ok';
    ok.textContent = 'OK';
    var body = document.createElement('div');
    body.className = 'fl-box-body';
    body.append(icon, message);
    dialog.append(title, body, ok);
    dialog.setAttribute('role', 'alertdialog');
    dialog.setAttribute('aria-labelledby', title.id);
    dialog.setAttribute('aria-describedby', message.id);
    var closed = false;
    function close() {
      if (closed) return;
      closed = true;
      delete FLBox.boxes[box];
      dialog.close();
      dialog.remove();
      _formlib_box_dismissed(box);
    }
    ok.addEventListener('click', close);
    // Escape cancels the dialog: the box goes as by OK.
    dialog.addEventListener('cancel', function(event) {
      event.preventDefault();
      close();
    });
    // Enter and Escape close the box at once; Space presses OK as a browser does; Tab stays on OK.
    dialog.addEventListener('keydown', function(event) {
      var key = FL.keyName(event);
      if (key === 'Enter' || key === 'Escape') {
        event.preventDefault();
        close();
      } else if (key === 'Tab') {
        event.preventDefault();
      }
    });
    FLBox.boxes[box] = dialog;
    document.body.appendChild(dialog);
    dialog.showModal();
    ok.focus();
  },
  formlib_message_box_remove__deps: ['$FLBox'],
  formlib_message_box_remove: function(box) {
    var dialog = FLBox.boxes[box];
    if (!dialog) return;
    delete FLBox.boxes[box];
    dialog.close();
    dialog.remove();
  },
});
