% Attachment welds that need no strength calculation, ASME VIII-1 UW-15(b):
% a page of text only.


 ATTACHMENT WELDS (ASME VIII-1 UW-15(b))
 For this attachment sketch of Fig. UW-16.1 no strength calculation of the
 attachment welds is required (UW-15(b)).
