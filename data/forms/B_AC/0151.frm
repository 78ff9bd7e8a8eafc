% Kettle reducer of a fixed-tubesheet exchanger under external pressure,
% ASME VIII-1 Appendix 1-8(b)(2): the large end as a line of support in the
% load cases 1 to 4 of the UHX-13 analysis: M, FL, B = 3/4 FL DL / ATL,
% the chart factor A, and the moments of inertia Is, I's required and I.



 LARGE END, MOMENT OF INERTIA IN THE UHX-13 LOAD CASES (APPENDIX 1-8(b))
 Case M         FL        B         A         Is        I's       I
                          {
  1   {         {         {         {         {         {         {
  2   {         {         {         {         {         {         {
  3   {         {         {         {         {         {         {
  4   {         {         {         {         {         {         {
 Moments of inertia Is, I's and I in in4.
                                                                               *
