% A pressure part whose calculation stored no results: the page says so in
% place of a page of zeros.


 {
 {
 No results of this part were stored in this run; its calculation did not
 run or did not finish. No value of this part is reported.
                                                                               *
